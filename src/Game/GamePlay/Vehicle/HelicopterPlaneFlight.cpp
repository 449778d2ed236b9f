/*
 * Flies the helicopter and turns its body. Each physics step of a living machine reads the stick,
 * applies lift and thrust as forces on the rigid body and gives the cannon its turn. With the
 * vehicle's orbit camera in use, the stick turns that camera and the late frame eases the body's
 * rotation after it; otherwise the stick twists the body by torque, tilts the model and moves a
 * follow rig. The two halves share the stick, the tilt, the measured ground distance and the
 * ground contacts, which decide whether turning is allowed.
 */
#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/CheckRayHitEnemyMark.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Vehicle/HelicopterPlaneController.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"

namespace Dunvark {
namespace {

constexpr float GroundRayLength = 300;      // m
// Keeps the divisor in Lift above zero when EffectiveHeight is set to 0.
constexpr float LeastLiftHeight = 0.1f;     // m
constexpr float LeastAirClearance = 0.05f;  // m
constexpr float LeastYawStep = 1e-5f;       // degrees
constexpr float FullTurn = 360;             // degrees
constexpr float LeastFlatLength = 1e-6f;    // squared

/// Brings a yaw that has reached a full turn back inside one, keeping the rest.
float WithinOneTurn(float degrees) { return std::abs(degrees) >= FullTurn ? std::fmod(degrees, FullTurn) : degrees; }

// Uses the same signs as TiltModel: y pitches, and x is negated into the roll, so both camera
// modes lean alike.
Quat TiltRotation(Vec2 tilt) { return FromEuler({tilt.y, 0, -tilt.x}); }

}  // namespace

// The order matters: the stick comes first because the later steps read hMove, and Lift comes
// before StickYawToCamera because it refreshes the ground distance and the gate which that step
// asks about. Without a rigid body both keep their last values.
void HelicopterPlaneController::OnPhysicsStep() {
    if (IsDead()) return HoldDeadSpin();
    ReadStick();
    if (HelicopterModel) Lift();
    StickYawToCamera();
    Thrust();
    if (!UsesVehicleTpsCamera()) {
        TiltModel();
        FollowRig();
    }
    TryFire();
}

void HelicopterPlaneController::ReadStick() {
    if (IsPlayerDrivingThisVehicle()) {
        const InputMgr& input = InputMgr::Instance();
        hMove = {input.GetHorizontalInput_Vehicle(), input.GetVerticalInput_Vehicle()};
        return;
    }
    // Nobody flies it, so it has no lift and comes down.
    SetEngineForce(0);
    hMove = hTilt = Vec2(0);
    hTurn = 0;
}

// Casts along the body's own down, so a tilted machine measures a slanted distance. The vehicle's
// root is ignored, or the ray could stop at its own shapes. A miss keeps the last distance.
void HelicopterPlaneController::Lift() {
    RigidBody& body = *HelicopterModel;
    const Vec3 down = Normalized(body.Rotation() * -Axis::Up);
    QueryFilter ground(GroundMaskLayer, Zones::Skip);
    ground.ignore = &VehicleRoot();
    if (const std::optional<Hit> hit = CastRay(body.Position(), down, GroundRayLength, ground)) {
        distanceToGround = hit->distance;
        pointToGround = hit->point;
    }
    UpdateAirTurningGate();
    // Lift falls in a straight line with height: 10 m up with an EffectiveHeight of 40 the fade is
    // 0.75, so a force of 20 lifts with 15 per unit of mass. From 40 m on it is 0.
    const float fade =
        distanceToGround < 0 ? 1 : 1 - Clamp01(distanceToGround / std::max(std::abs(EffectiveHeight), LeastLiftHeight));
    body.AddForce(body.Rotation() * Axis::Up * (body.Mass() * engineForce * fade));
}

void HelicopterPlaneController::UpdateAirTurningGate() {
    if (helicopterTpsAirRotationClearanceOk) {
        const float withdrawBelow =
            std::max(MinGroundClearanceForHelicopterAirRotation - std::max(HelicopterAirRotationGroundHysteresis, 0.0f),
                     LeastAirClearance);
        if (distanceToGround < withdrawBelow) helicopterTpsAirRotationClearanceOk = false;
    } else if (distanceToGround >= MinGroundClearanceForHelicopterAirRotation) {
        helicopterTpsAirRotationClearanceOk = true;
    }
}

// On the ground the engine force decides, in the air the height gate. A ground setting of zero or
// less counts as 0.01, so a machine with its engine off never turns while standing.
bool HelicopterPlaneController::TurningAllowed() const {
    if (!IsOnGround) return helicopterTpsAirRotationClearanceOk;
    const float least = MinEngineForceForGroundTpsBodyFollow > 0 ? MinEngineForceForGroundTpsBodyFollow : 0.01f;
    return engineForce >= least;
}

// Turns the camera and leaves the body to AlignBody. At full stick and a Delta of 0.02 s the step
// is 105 * 0.02 = 2.1 degrees.
void HelicopterPlaneController::StickYawToCamera() {
    if (!UsesVehicleTpsCamera() || !IsPlayerDrivingThisVehicle() || !TurningAllowed()) return;
    const float delta = hMove.x * HelicopterStickYawDegreesPerSecond * Time().Delta();
    if (std::abs(delta) < LeastYawStep) return;
    viecleTpsCamFollow->rotate.x = WithinOneTurn(viecleTpsCamFollow->rotate.x + delta);
}

void HelicopterPlaneController::Thrust() {
    if (!IsPlayerDrivingThisVehicle() || !HelicopterModel) return;
    RigidBody& body = *HelicopterModel;
    // Backward flight is stronger than forward: full stick back gives 1.55 * 10 = 15.5 per unit of
    // mass, full stick forward 10.
    const float scale = hMove.y >= 0 ? 1 : std::max(BackwardForceScale, 0.01f);
    body.AddForce(body.Rotation() * Axis::Forward * (scale * ForwardForce * hMove.y * body.Mass()));
    if (UsesVehicleTpsCamera()) return;
    const float x = hMove.x;
    const float y = hMove.y;
    // Flying forward weakens the turn: x = 1 with y = 0 gives 9, with y = 1 it gives 9 * (1.5 - 1)
    // = 4.5. Backward flight leaves it at 9, since Clamp01(y) is then 0.
    const float target = TurnForce * (x + (x * (turnTiltForcePercent - std::abs(y)) - x) * Clamp01(y));
    hTurn += Clamp01(Time().Delta() * TurnForce) * (target - hTurn);
    body.AddLocalTorque({0, hTurn * body.Mass(), 0});
}

// Closes a share of the gap equal to the elapsed seconds, so the tilt takes a few seconds to
// settle. The model's yaw is read back and kept, because the torque from Thrust owns it.
void HelicopterPlaneController::TiltModel() {
    const float share = Clamp01(Time().Delta());
    hTilt.x += share * (hMove.x * TurnTiltForce - hTilt.x);
    hTilt.y += share * (hMove.y * ForwardTiltForce - hTilt.y);
    if (!HelicopterModel) return;
    Node& model = HelicopterModel->GetNode();
    model.SetLocalEuler({hTilt.y, model.LocalEuler().y, -hTilt.x});
}

void HelicopterPlaneController::FollowRig() {
    if (!CamFollowMoveTrans || !CamFollowTarget) return;
    const float seconds = Time().Delta();
    const Vec3 position = CamFollowMoveTrans->Position();
    CamFollowMoveTrans->SetPosition(position +
                                    (CamFollowTarget->Position() - position) * Clamp01(PositionFolowForce * seconds));
    Vec3 ahead = Flat(CamFollowTarget->Forward());
    // A target pointing straight up or down has no flat direction to look along, so the rig falls
    // back to the world's forward.
    if (SqrLength(ahead) == 0) ahead = Axis::Forward;
    CamFollowMoveTrans->SetRotation(
        Slerp(CamFollowMoveTrans->Rotation(), LookRotation(ahead), RotationFolowForce * seconds));
}

void HelicopterPlaneController::OnLateFrame() {
    // A wreck must not reach AlignBody, which sets the angular velocity to zero and would stop its
    // spin.
    if (IsDead()) return;
    const bool driven = IsPlayerDrivingThisVehicle();
    if (driven) CheckRayHitEnemyMark::CheckIsRayCheckHitEnemyFlag(camera_);
    AlignBody();
}

// While turning is blocked the spin is cleared and the flag remembers it. On the first call after
// that the eased rotation restarts from the body's real one, so the body doesn't snap back to a
// heading from before the block. The tilt is eased here because TiltModel doesn't run with this
// camera.
void HelicopterPlaneController::AlignBody() {
    const bool followsCamera = UsesVehicleTpsCamera() && IsPlayerDrivingThisVehicle();
    if (followsCamera && !TurningAllowed()) {
        // Standing, or too low: it keeps its heading.
        if (HelicopterModel) HelicopterModel->SetAngularVelocity(Vec3(0));
        wasHelicopterTpsBodyFollowBlocked = true;
        return;
    }
    if (followsCamera) {
        const float share = Clamp01(Time().Delta());
        hTilt += (Vec2(hMove.x * TurnTiltForce, hMove.y * ForwardTiltForce) - hTilt) * share;
        if (wasHelicopterTpsBodyFollowBlocked && HelicopterModel) {
            helicopterBodyAlignDisplayWorld = HelicopterModel->Rotation();
        }
    }
    RefreshAlignTarget();
    ApplyAlignment();
    wasHelicopterTpsBodyFollowBlocked = false;
}

// Target and eased rotation both start at the body's present rotation, so the first step of the
// alignment has no gap to close.
void HelicopterPlaneController::SeedAlignment() {
    if (!HelicopterModel) return;
    helicopterBodyAlignTargetWorld = helicopterBodyAlignDisplayWorld = HelicopterModel->Rotation();
    helicopterBodyAlignTargetValid = helicopterBodyAlignDisplayInitialized = true;
}

void HelicopterPlaneController::RefreshAlignTarget() {
    if (!UsesVehicleTpsCamera() || !IsPlayerDrivingThisVehicle()) return;
    const Vec3 ahead = Flat(camera_->GetNode().Forward());
    // Looking straight up or down gives no usable heading, so the previous target stays.
    if (SqrLength(ahead) < LeastFlatLength) return;
    helicopterBodyAlignTargetWorld = LookRotation(Normalized(ahead)) * TiltRotation(hTilt);
    helicopterBodyAlignTargetValid = true;
}

void HelicopterPlaneController::ApplyAlignment() {
    if (!UsesVehicleTpsCamera() || !IsPlayerDrivingThisVehicle() || !HelicopterModel) return;
    RigidBody& body = *HelicopterModel;
    if (!helicopterBodyAlignDisplayInitialized) {
        helicopterBodyAlignDisplayWorld = body.Rotation();
        helicopterBodyAlignDisplayInitialized = true;
    }
    // The exponential makes the easing independent of the frame rate. At speed 14 and 0.02 s the
    // share is 1 - exp(-0.28), about 0.24 of the gap.
    const float share = 1 - std::exp(-Time().Delta() * std::max(HelicopterYawAlignSpeed, 0.01f));
    helicopterBodyAlignDisplayWorld = Slerp(helicopterBodyAlignDisplayWorld, helicopterBodyAlignTargetWorld, share);
    body.MoveRotation(helicopterBodyAlignDisplayWorld);
    // The rotation is set outright, so leftover spin from a collision would fight it.
    body.SetAngularVelocity(Vec3(0));
}

void HelicopterPlaneController::OnContactEnter(const Contact& contact) {
    if (contact.other && GroundMaskLayer.Has(contact.other->GetNode().Layer())) {
        // Contacts are counted because several ground shapes can touch at once: leaving one of two
        // still leaves the machine on the ground.
        ++heliGroundCollisionContactCount;
        IsOnGround = true;
    }
    TakeLandingDamage(contact);
}

void HelicopterPlaneController::OnContactLeave(const Contact& contact) {
    if (!contact.other || !GroundMaskLayer.Has(contact.other->GetNode().Layer())) return;
    heliGroundCollisionContactCount = std::max(0, heliGroundCollisionContactCount - 1);
    IsOnGround = heliGroundCollisionContactCount > 0;
}

void HelicopterPlaneController::TakeLandingDamage(const Contact& contact) {
    if (IsDead() || IsPaused || !contact.other) return;
    const Node& other = contact.other->GetNode();
    if (other.Tag() == "AirCol" || !GroundMaskLayer.Has(other.Layer())) return;
    // Just the speed along the contact normal hurts, so sliding over the ground costs nothing.
    const float speed = Dot(contact.relativeVelocity, contact.normal);
    if (speed < FallDamageMinImpactSpeed) return;
    // Halves go to the even number.
    const int damage = std::min(
        static_cast<int>(std::nearbyint((speed - FallDamageMinImpactSpeed) * FallDamagePerSpeed)), FallDamageMax);
    if (damage <= 0) return;
    if (DropDamageDustVfx) {
        DropDamageDustVfx->GetNode().SetActive(true);
        DropDamageDustVfx->Play();
    }
    Sfx3DPoolMgr::Instance().PlaySfx3D(DropDamageSound, GetNode().Position());
    BeHit(damage, SelfKillUID, GameHelper::PlayerRivalTeam(), DamageType::SelfKill);
}

}  // namespace Dunvark
