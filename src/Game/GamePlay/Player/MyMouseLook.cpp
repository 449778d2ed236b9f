/*
 * Turns mouse input into the soldier's yaw and the camera's pitch. A look step scales the input by
 * a product of sensitivities, smooths it if asked to, adds it to lookAngles, then writes the yaw
 * to this node and the limited pitch to the camera. The sensitivities are cached copies of the
 * saved settings, taken on enabling and again when a save is signalled. lookAngles is the source
 * of the direction, so whatever is added to it between steps shows at the next one.
 */
#include "Game/GamePlay/Player/MyMouseLook.h"

#include <functional>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/GameMode/BattleFreeze.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr float MinSmoothTime = 0.01f;  // s
constexpr float MaxSmoothTime = 0.1f;   // s
constexpr float FullTurn = 360;         // degrees

/// Takes one full turn off a pitch beyond a full turn either way.
float WrappedOnce(float pitch) {
    // Only one turn comes off: 370 becomes 10, while 800 becomes 440 and is left to the clamp in
    // LookRotation.
    if (pitch > FullTurn) return pitch - FullTurn;
    if (pitch < -FullTurn) return pitch + FullTurn;
    return pitch;
}

}  // namespace

REGISTER_COMPONENT(MyMouseLook);

// NaN is tested first because std::max would hand it back: its comparison with 0 is false. A value
// of -2 becomes 0, which stops the turn it scales.
float MyMouseLook::EnsureValidSensitivity(float value) { return std::isnan(value) ? 1 : std::max(value, 0.0f); }

void MyMouseLook::DeclareFields(Fields& fields) {
    MouseLook::DeclareFields(fields);
    FIELD(basicSensitivity);
    FIELD(sensitivityScale);
    FIELD(aimSensitivity);
    FIELD(useSmoothLook);
    FIELD(lookSmoothTime);
}

void MyMouseLook::OnCreate() { rootDataBind = GetNode().Get<PlayerRootDataBind>(); }

void MyMouseLook::OnEnable() {
    // Settings may have been saved while this was disabled and disconnected, so the cache is read
    // afresh.
    RefreshSensitivityCache(SaveHelper::GetSettingSaveData());
    SaveHelper::OnSettingDataSaved.Connect(*this, std::bind_front(&MyMouseLook::OnSettingDataSaved, this));
}

void MyMouseLook::OnStart() {
    // Added rather than assigned, so a yaw given before the start still counts.
    if (GameHelper::PlayerChooseTeam() == CharacterTeam::Blue) lookAngles.y += 180;
    FaceYaw();
}

void MyMouseLook::OnDisable() { SaveHelper::OnSettingDataSaved.Disconnect(*this); }

void MyMouseLook::LookRotation(CharacterMotor&, Node& camera) {
    const InputMgr& input = InputMgr::Instance();
    // With the default fields and all settings at 1, this is 1 * 1 * 0.85 * 1.5 = 1.275 degrees
    // per unit of input, and half of that while aiming.
    lateralSensitivity = verticalSensitivity = LookScale() * basicSensitivity;
    const Vec2 start = lookAngles;
    lookAngles += Smoothed(
        {-input.GetMouseVerticalValue() * verticalSensitivity, input.GetMouseHorizontalValue() * lateralSensitivity});
    // Wrapping comes first, so that 365 counts as 5 and is not cut to the upper limit.
    lookAngles.x = std::clamp(WrappedOnce(lookAngles.x), minPitch, maxPitch);
    FaceYaw();
    camera.SetLocalEuler({lookAngles.x, 0, 0});
    // Taken after the clamp, so pushing on at the pitch limit counts as no movement. Angles from
    // AddLookAngles are left out, as start already holds them.
    lastMouseMovement = lookAngles - start;
}

void MyMouseLook::SetAngle(Vec3 euler) {
    // The camera keeps its old pitch until the next LookRotation writes the new one.
    lookAngles = {0, euler.y};
    FaceYaw();
}

void MyMouseLook::RefreshSensitivityCache(const SettingSaveData& settings) {
    globalSensitivity = EnsureValidSensitivity(settings.GlobalSensitivity);
    notAimSensitivity = EnsureValidSensitivity(settings.NotAimSensitivity);
    mulx1AimSensitivity = EnsureValidSensitivity(settings.Mulx1AimSensitivity);
    mulx2AimSensitivity = EnsureValidSensitivity(settings.Mulx2AimSensitivity);
    mulx6AimSensitivity = EnsureValidSensitivity(settings.Mulx6AimSensitivity);
}

float MyMouseLook::LookScale() const {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    // A scale of 0 still passes through Smoothed, so a turn under way eases out.
    if (!weapon || weapon->isSwitchingAttachment) return 0;
    const float stance = weapon->isAiming ? SightSensitivity(*weapon) * aimSensitivity : notAimSensitivity;
    return stance * globalSensitivity * sensitivityScale;
}

float MyMouseLook::SightSensitivity(const WeaponBase& weapon) const {
    switch (weapon.aimSightType) {
        case AimSightType::Sniper_x6: return mulx6AimSensitivity;
        case AimSightType::Acog_x2: return mulx2AimSensitivity;
        default: return mulx1AimSensitivity;
    }
}

Vec2 MyMouseLook::Smoothed(Vec2 turn) {
    if (!useSmoothLook) return turn;
    // While the game is paused the filter would hold its last turn, and spin the view.
    if (IsBattleFrozen()) return smoothedLookAngles = lookVelocity = Vec2{0};
    const float smoothTime = std::clamp(lookSmoothTime, MinSmoothTime, MaxSmoothTime);
    for (const int axis : {0, 1}) {
        // The filter chases this step's turn, not an absolute angle. Once the mouse rests the
        // target is 0, and the view glides to a stop.
        smoothedLookAngles[axis] =
            SmoothDamp(smoothedLookAngles[axis], turn[axis], lookVelocity[axis], smoothTime, Time().Delta());
    }
    return smoothedLookAngles;
}

void MyMouseLook::FaceYaw() const { GetNode().SetEuler({0, lookAngles.y, 0}); }

}  // namespace Dunvark
