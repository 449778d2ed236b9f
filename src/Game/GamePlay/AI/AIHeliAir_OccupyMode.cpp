// The AI helicopter's set-up, rockets and fall.
#include "Game/GamePlay/AI/AIHeliAir_OccupyMode.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Vehicle/HeliRotorController.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float SlowestSpeedShare = 0.88f;
constexpr float FlyingRotorSpeed = 3000;
constexpr float SalvoInterval = 3;                                            // s
constexpr float CannonReloadTime = GameHelper::VehicleBasicReloadCannonTime;  // s
constexpr float DeadFallDownImpulse = 8;                                      // N s
constexpr float DeadFallSpinTorque = 22;                                      // N m s
constexpr float DeadFallAngularVelocityBurst = 3;                             // rad/s
constexpr float DeadFallContinuousYawRate = 144 * Deg2Rad;                    // rad/s

}  // namespace

REGISTER_COMPONENT(AIHeliAir_OccupyMode);

AIHeliAir_OccupyMode::AIHeliAir_OccupyMode()
    : AIVehicle({.idle = FsmStateType::AI_HeliAir_Idle,
                 .moveToTarget = FsmStateType::AI_HeliAir_MoveToTarget,
                 .attack = FsmStateType::AI_HeliAir_Attack,
                 .die = FsmStateType::AI_HeliAir_Die,
                 .maxHp = GameHelper::HelicopterBasicMaxHP,
                 .startDelay = 1,
                 .maxAttackDis = 60,
                 .navAgentRotSpeed = 30,
                 .hitSound = "Hit3"},
                VehicleType::Helicopter) {}

void AIHeliAir_OccupyMode::DeclareFields(Fields& fields) {
    AIVehicle::DeclareFields(fields);
    FIELD(cannonFireVfxLeft);
    FIELD(cannonFireVfxRight);
    FIELD(cannonMuzzleTransLeft);
    FIELD(cannonMuzzleTransRight);
    FIELD(heliDeadSound);
    FIELD(deathFallRigidbody);
    FIELD(airAs);
    FIELD(mainRotorController);
    FIELD(subRotorController);
    FIELD(subRotorController2);
    FIELD(heliModelTrans);
}

void AIHeliAir_OccupyMode::OnCreate() {
    AIVehicle::OnCreate();
    ExitPosTrans = &GetNode();
    // A body set in the fields wins over one found in the parents. With neither, the wreck has no
    // physical fall, and both BreakUp and OnPhysicsStep allow for that.
    if (!deathFallRigidbody) deathFallRigidbody = GetNode().GetInParents<RigidBody>();
    SetRotorSpeed(FlyingRotorSpeed);
    SetUpNavAgent(BasicMoveSpeed, SlowestSpeedShare);
    InitEngineAudio();
    // Must be read before the first bob, which moves the model away from this place.
    if (heliModelTrans) heliModelOriginalLocalPos = heliModelTrans->LocalPosition();
    // Shifts only the slow swell of the bob, so that helicopters do not grow restless and calm
    // together.
    bobPhaseOffset = Rng().Range(0.0f, 2 * Pi);
}

void AIHeliAir_OccupyMode::OnFrame() {
    AIVehicle::OnFrame();
    // The base update still runs for a wreck, but the rest must not: UpdateEngineAudio would
    // restart the sound that BreakUp stopped, and the tilt would go on following the agent that
    // BreakUp disabled.
    if (IsDead()) return;
    if (engineAudioReady) UpdateEngineAudio();
    UpdateHeliVisualEffects();
}

void AIHeliAir_OccupyMode::SetRotorSpeed(float speed) const {
    for (const Ref<HeliRotorController>& rotor : {mainRotorController, subRotorController, subRotorController2}) {
        // A helicopter may have fewer than three rotors, so unset ones are passed over.
        if (rotor) rotor->RotarSpeed = speed;
    }
}

bool AIHeliAir_OccupyMode::AdvanceFireTimer() {
    cannonFireTimer += Time().Delta();
    return cannonFireTimer >= SalvoInterval;
}

void AIHeliAir_OccupyMode::TakeShot(Ref<CharacterBase> target) {
    // Reset before the shot is tried, so a refused shot also costs the full three seconds.
    cannonFireTimer = 0;
    if (DoShotLogic(target, cannonMag_)) OnCannonWeaponFire(*target);
}

void AIHeliAir_OccupyMode::OnCannonWeaponFire(const CharacterBase& target) {
    for (const Ref<ParticleSystem>& flash : {cannonFireVfxLeft, cannonFireVfxRight}) {
        if (flash) flash->Play();
    }
    Sfx3DPoolMgr::Instance().PlaySfx3D(tankCannonFireSound, GetNode().Position());
    // Each pod launches a rocket of full damage, so both nodes must be set, while the flashes
    // above are optional.
    for (const Ref<Node>& pod : {cannonMuzzleTransLeft, cannonMuzzleTransRight}) {
        LaunchCannonBullet(target, *pod, GameHelper::HelicopterBasicDamage, VehicleGo);
    }
    // Both rockets count as one round: a load of eight salvoes is sixteen rockets.
    SpendRound(cannonMag_, CannonReloadTime);
}

void AIHeliAir_OccupyMode::BreakUp() {
    SetRotorSpeed(0);
    // The agent has to let go before physics takes over, or both would move the helicopter.
    navAgent->SetEnabled(false);
    if (deathFallRigidbody) EnableDeadFallPhysics();
    if (airAs) airAs->Stop();
    Sfx3DPoolMgr::Instance().PlaySfx3D(heliDeadSound, GetNode().Position());
}

void AIHeliAir_OccupyMode::EnableDeadFallPhysics() {
    RigidBody& body = *deathFallRigidbody;
    // Picks the side to spin to. Being no longer 0, it also tells OnPhysicsStep that the fall has
    // begun.
    deadFallStoredYawSign = ToolKit::RandomBool() ? -1 : 1;
    const Vec3 spinAxis = Axis::Up * deadFallStoredYawSign;
    // Comes before the velocities and impulses, since a kinematic body does not respond to forces.
    body.SetKinematic(false);
    body.SetInterpolated(true);
    body.SetGravity(true);
    // An axis left frozen would hold back the fall or the spin.
    body.SetFrozen({});
    body.SetAngularDrag(0);
    // The fall starts from rest. Impulses add to the present velocity, so both velocities are set
    // first; set afterwards, they would wipe the impulses out.
    body.SetVelocity(Vec3(0));
    body.SetAngularVelocity(spinAxis * DeadFallAngularVelocityBurst);
    body.AddForce(-Axis::Up * DeadFallDownImpulse, Push::Impulse);
    body.AddTorque(spinAxis * DeadFallSpinTorque, Push::Impulse);
}

void AIHeliAir_OccupyMode::OnPhysicsStep() {
    if (deadFallStoredYawSign == 0 || !deathFallRigidbody) return;
    const Vec3 yawRate = Axis::Up * (deadFallStoredYawSign * DeadFallContinuousYawRate);
    // Only the turn about the vertical is replaced, so tumbling from collisions stays. Setting it
    // anew at each step keeps ground contact from stopping the spin: 144 degrees a second is one
    // turn in 2.5 s.
    deathFallRigidbody->SetAngularVelocity(Flat(deathFallRigidbody->AngularVelocity()) + yawRate);
}

}  // namespace Dunvark
