/*
 * Circles a camera round the vehicle it follows and eases it towards the wanted pose. In each late
 * frame with a target, Turn adds the mouse input to rotate, WantedPose makes a position and view
 * from it, and shown_ moves a share of the way there. lastRotateAngleRecord carries the angles
 * between rides: RecordOnExit stores them and InitCamView brings them back.
 */
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr float FullTurn = 360;
constexpr float YawAlongZ = 90;
constexpr float FirstPitch = -10;
constexpr float ObstacleGap = 0.2f;  // m

/// From the pivot towards a camera at that yaw.
Vec3 Outwards(float yaw) { return {std::cos(-yaw * Deg2Rad), 0, std::sin(-yaw * Deg2Rad)}; }

}  // namespace

REGISTER_COMPONENT(ViecleTpsCamFollow);

void ViecleTpsCamFollow::DeclareFields(Fields& fields) {
    FIELD(followTarget);
    FIELD(rotateSpeed);
    FIELD(moveSpeed);
    FIELD(maxY);
    FIELD(minY);
    FIELD(defaultAngle);
    FIELD(radius);
    FIELD(height);
    FIELD(CheckColLayer);
}

void ViecleTpsCamFollow::OnEnable() {
    // Fills the sensitivities at once, without waiting for the next save.
    OnSettingDataSaved(SaveHelper::GetSettingSaveData());
    SaveHelper::OnSettingDataSaved.Connect(*this, [this](const SettingSaveData& saved) { OnSettingDataSaved(saved); });
}

void ViecleTpsCamFollow::OnStart() {
    const bool blue = GameHelper::PlayerChooseTeam() == CharacterTeam::Blue;
    // Blue starts at -90, on the +z side of the pivot and looking along -z; otherwise the camera
    // starts opposite.
    lastRotateAngleRecord = {blue ? -YawAlongZ : YawAlongZ, FirstPitch};
    InitCamView();
    // Blending starts from the node's placed pose; the default of shown_ would make the camera fly
    // in from the origin.
    shown_ = {GetNode().Position(), GetNode().Rotation()};
}

void ViecleTpsCamFollow::OnLateFrame() {
    if (!followTarget) return;
    const InputMgr& input = InputMgr::Instance();
    Turn({input.GetMouseHorizontalValue_Vehicle(), input.GetMouseVerticalValue_Vehicle()});
    const Pose wanted = WantedPose();
    // Exponential easing keeps the pace the same at any frame rate: with moveSpeed 15, a frame of
    // 1/60 s covers 1 - exp(-0.25), about 22% of the gap.
    const float share = 1 - std::exp(-Time().Delta() * moveSpeed);
    Node& node = GetNode();
    // From the pose it was last given, so that the vehicle above it does not drag it along between frames.
    shown_ = {Lerp(shown_.position, wanted.position, share), Slerp(shown_.rotation, wanted.rotation, share)};
    node.SetPose(shown_.position, shown_.rotation);
}

void ViecleTpsCamFollow::OnDisable() { SaveHelper::OnSettingDataSaved.Disconnect(*this); }

void ViecleTpsCamFollow::InitCamView() {
    // fmod keeps the sign: 370 becomes 10 and -370 becomes -10. The clamp needs minY to be no
    // greater than maxY.
    rotate = {std::fmod(lastRotateAngleRecord.x, FullTurn), std::clamp(lastRotateAngleRecord.y, minY, maxY)};
}

void ViecleTpsCamFollow::InitCamViewAlignedToVehicleForward(Ref<Node> vehicleForwardSource) {
    // Restores the pitch, which the steps below keep, and still sets the angles if a node is
    // missing.
    InitCamView();
    if (!followTarget || !vehicleForwardSource) return;
    const Vec3 view = Outwards(defaultAngle) - Outwards(0) * radius;  // at a yaw of 0
    const Vec3 forward = LookRotation(Flat(vehicleForwardSource->Forward())) * Axis::Forward;
    // The yaw is the turn from the view at yaw 0 to the vehicle's heading, so a vehicle that
    // already faces that way gives 0.
    rotate.x = SignedAngle(view, forward, Axis::Up);
    lastRotateAngleRecord = rotate;
    shown_ = WantedPose();
    GetNode().SetPose(shown_.position, shown_.rotation);
}

void ViecleTpsCamFollow::OnSettingDataSaved(const SettingSaveData& settings) {
    const auto valid = MyMouseLook::EnsureValidSensitivity;
    globalSensitivity = valid(settings.GlobalSensitivity);
    tankNotAimSensitivity = valid(settings.TankNotAimSensitivity);
    tankAimSensitivity = valid(settings.TankAimSensitivity);
    heliAirNotAimSensitivity = valid(settings.HeliAirNotAimSensitivity);
    heliAirAimSensitivity = valid(settings.HeliAirAimSensitivity);
}

ViecleTpsCamFollow::Pose ViecleTpsCamFollow::WantedPose() const {
    const Vec3 pivot = followTarget->Position() + Axis::Up * height;
    const Vec3 lookPoint = pivot + Outwards(defaultAngle + rotate.x);
    Vec3 position = pivot + Outwards(rotate.x) * radius;
    // By default the look point lies 1 m beyond the pivot and the camera 9 m before it, so the
    // distance is 10 m and a pitch of -10 raises the camera by about 1.7 m.
    position.y += std::sin(-rotate.y * Deg2Rad) * Distance(position, lookPoint);
    position = PulledBeforeObstacles(pivot, position);
    return {position, LookRotation(lookPoint - position)};
}

Vec3 ViecleTpsCamFollow::PulledBeforeObstacles(Vec3 pivot, Vec3 position) const {
    const std::optional<Hit> hit = CastLine(pivot, position, {CheckColLayer, Zones::Skip});
    if (!hit || hit->node->Tag() == "MainCamera" || hit->node->Tag() == "Player") return position;
    // A wall hit 5 m from the pivot puts the camera 4.8 m from it, on the near side of the
    // surface.
    return hit->point + Normalized(pivot - position) * ObstacleGap;
}

void ViecleTpsCamFollow::Turn(Vec2 input) {
    rotate += input * Sensitivity() * rotateSpeed;
    // A full turn starts again at 0, whatever went past it.
    if (std::abs(rotate.x) >= FullTurn) rotate.x = 0;
    rotate.y = std::clamp(rotate.y, minY, maxY);
}

// The global value scales the one for the vehicle and its aim state: 2 and 0.5 give 1. Vehicles
// other than a Tank use the heliAir values.
float ViecleTpsCamFollow::Sensitivity() const {
    const Ref<PlayerVehicle> driven = GameHelper::CurPlayerDrivingVehicle.As<PlayerVehicle>();
    if (!driven) return globalSensitivity;
    if (driven->CurVehicleType == VehicleType::Tank) {
        return globalSensitivity * (driven->IsAim() ? tankAimSensitivity : tankNotAimSensitivity);
    }
    return globalSensitivity * (driven->IsAim() ? heliAirAimSensitivity : heliAirNotAimSensitivity);
}

}  // namespace Dunvark
