/*
 * Turns shots into a push on the view and then undoes it. Each StartRecoil counts a shot and
 * switches the push on; until StopRecoil, AddRecoil turns the look every frame and books the
 * opposite angle in recoilToAdd. StopRecoil hands that debt to RemoveRecoil, which pays it back
 * over the following frames. The shot count picks the pattern's entry, so it has to be reset
 * between bursts.
 */
#include "Game/GamePlay/Player/WeaponRecoil.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"

namespace Dunvark {
namespace {

// The recovery is quicker the more pitch there is to restore, within these degrees.
constexpr float SlowestRecovery = 6;
constexpr float QuickestRecovery = 9;

/// What is left to restore once a `change` that works against it has been taken off.
Vec2 Credited(Vec2 owed, Vec2 change) {
    // Stops at 0, so pulling too far creates no debt the other way: 3 owed and a change of -5
    // leave 0, not -2.
    if (owed.x != 0 && Sign(change.x) != Sign(owed.x)) owed.x = std::max(owed.x + change.x, 0.0f);
    if (owed.y != 0 && Sign(change.y) != Sign(owed.y)) owed.y = std::min(owed.y + change.y, 0.0f);
    return owed;
}

/// Degrees a second for that shot of a burst, counted from 1.
Vec2 PatternRate(const WeaponPropertySObj& data, int shot) {
    const std::vector<Vec2>& pattern = data.recoilPatternArray;
    if (pattern.empty()) return Vec2{0};
    // Shots past the end repeat the last entry: with 3 entries, shot 5 uses index 2. A count of 0
    // uses the first.
    const int entry = std::clamp(shot - 1, 0, static_cast<int>(pattern.size()) - 1);
    return pattern[static_cast<size_t>(entry)] * Vec2{data.recoilXMul, data.recoilYMul};
}

}  // namespace

REGISTER_COMPONENT(WeaponRecoil);

void WeaponRecoil::DeclareFields(Fields& fields) {
    FIELD(resetHorRecoilOffset);
    FIELD(recoilRecoverSpeed);
    FIELD(recoilRecoverCurve);
}

void WeaponRecoil::OnCreate() { rootDataBind = GetNode().GetInParents<PlayerRootDataBind>(); }

void WeaponRecoil::OnStart() {
    listeners_.Add(EventCode::OnResetContinuouslyFireTimes, this, &WeaponRecoil::ResetContinuouslyFireTimes);
}

void WeaponRecoil::OnFrame() {
    if (isRecoilActive) AddRecoil();
    if (isRemoveRecoil) RemoveRecoil();
}

void WeaponRecoil::OnDisable() {
    ResetContinuouslyFireTimes();
    StopRecoil();
}

void WeaponRecoil::OnDestroy() { listeners_.RemoveAll(); }

void WeaponRecoil::StartRecoil() {
    isRecoilActive = true;
    // A new shot halts the recovery; what is still owed stays in recoilToAdd and the new push adds
    // to it.
    isRemoveRecoil = false;
    ++continuouslyFireTimes;
}

void WeaponRecoil::StopRecoil() {
    isRecoilActive = false;
    isRemoveRecoil = true;
    recoilToAddStart = recoilToAdd;
    // Fixed for the whole recovery: 4 degrees owed give 6, and 12 give 9.
    recoilFrameRemove = std::clamp(recoilToAdd.x, SlowestRecovery, QuickestRecovery);
}

Vec2 WeaponRecoil::GetRecoilData() const {
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (!weapon || !weapon->weaponProperty->enableRecoil) return Vec2{0};
    const WeaponPropertySObj& data = *weapon->weaponProperty;
    const Vec2 push =
        data.isConstantRecoil ? data.constantRecoil : PatternRate(data, continuouslyFireTimes) * Time().Delta();
    return weapon->isAiming ? push * data.aimRecoilReduceMul : push;
}

void WeaponRecoil::AddRecoil() {
    MyMouseLook& look = *rootDataBind->myMouseLook;
    const Vec2 push = GetRecoilData();
    const Vec2 turn = look.lastMouseMovement;
    if (turn.y != 0) isMouseHorMoveOnAddRecoil = true;
    look.AddLookAngles(push);
    // The debt is opposite to the push. With 2 degrees of pitch owed, a push of -1 makes it 3, and
    // a turn of 0.5 by the player brings it to 2.5.
    recoilToAdd = Credited(recoilToAdd - push, -turn);
    if (recoilToAdd.x <= turn.x) recoilToAdd.x = 0;
}

void WeaponRecoil::RemoveRecoil() {
    MyMouseLook& look = *rootDataBind->myMouseLook;
    const Vec2 owed = Credited(recoilToAdd, look.lastMouseMovement);
    // Progress goes by pitch alone: 4 at the start and 1 left give 0.75. Without pitch it stays 0,
    // which also avoids a division by zero.
    const float progress = recoilToAddStart.x == 0 ? 0 : Clamp01(1 - owed.x / recoilToAddStart.x);
    const float rate = recoilRecoverSpeed * recoilRecoverCurve.Evaluate(progress) * recoilFrameRemove;
    // Takes off a share of the rest, floored so that a long frame cannot overshoot. With a curve
    // value of 1, 1.5 * 6 = 9 a second leaves 82% after 0.02 s.
    recoilToAdd = owed * std::max(0.0f, 1 - rate * Time().Delta());
    if (std::abs(recoilToAdd.y) <= resetHorRecoilOffset) {
        isMouseHorMoveOnAddRecoil = false;
        ResetContinuouslyFireTimes();
    }
    const Vec2 restored = owed - recoilToAdd;
    look.AddLookAngles({restored.x, isMouseHorMoveOnAddRecoil ? 0 : restored.y});
    if (recoilToAdd == Vec2{0}) isRemoveRecoil = false;
}

}  // namespace Dunvark
