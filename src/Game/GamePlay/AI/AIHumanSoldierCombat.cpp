// Whom the AI soldier fights, and when he fires.
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIWeaponLogic.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {

namespace {

constexpr float RetaliationRangeMul = 1.65f;
constexpr float fireCrossFadeVar = 0.01f;  // s

constexpr AnimationId FireState = "fire";
constexpr AnimationId ReloadState = "reload";
constexpr AnimationId ChangeWeaponState = "changWeapon";

}  // namespace

bool AIHumanSoldier_OccupyMode::WouldAttack(const CharacterBase& enemy) const {
    // People on foot are worth attacking in both modes. A vehicle is so only outside team
    // deathmatch, and only while he has a usable explosive weapon.
    return !IsVehicle(enemy) || (!isTeamDeathMatchMode && weaponLogic->IsExplosiveWeaponValid());
}

Ref<Node> AIHumanSoldier_OccupyMode::FindAttacker(int sourceUID) const {
    // In team deathmatch he would refuse to attack a vehicle, so a player who drives one is not
    // reported as his attacker.
    if (isTeamDeathMatchMode && sourceUID == PlayerUID && GameHelper::IsPlayerDrivingVehicle()) return {};
    return AIUnit::FindAttacker(sourceUID);
}

void AIHumanSoldier_OccupyMode::Fsm_UpdateAttackState() {
    if (!weaponLogic->IsReadyToFire()) return;
    LookAtTarget();
    RunDownRetaliation();
    weaponLogic->FireTimer += Time().Delta();
    // The rate serves as seconds between shots: 0.1 with a multiplier of 2 fires every 0.2 s.
    if (weaponLogic->FireTimer < weaponLogic->GetFireRate() * GameHelper::GetAISoldierFireIntervalMul()) return;

    // Cleared before the target is checked, so an attempt that ends without a shot also costs a
    // full interval.
    weaponLogic->FireTimer = 0;
    const Ref<CharacterBase> target = LivingTarget();
    if (!target) return ChangeToMoveToOccupyPointState();
    DoShotLogic(*target);
}

void AIHumanSoldier_OccupyMode::DoShotLogic(CharacterBase& target) {
    const bool isVisible = CanFireOnlyWhenTargetInViewSector(target);
    if (HasLostTarget(target, isVisible)) return ChangeToMoveToOccupyPointState();
    // Hidden but not yet lost: he stays in the attack state and holds his fire.
    if (!isVisible) return;
    if (!WouldAttack(target) || IsEmptyVehicle(target)) return ChangeToMoveToOccupyPointState();
    // The change of weapon uses up this attempt, and he fires at the vehicle on a later one.
    if (IsVehicle(target) && !weaponLogic->IsCurWeaponIsExplosive()) {
        return weaponLogic->ChangeToBoomWeapon(*anm, ChangeWeaponState);
    }
    anm->CrossFade(FireState, fireCrossFadeVar);
    weaponLogic->WeaponFire(target, *anm, ReloadState, ChangeWeaponState);
}

bool AIHumanSoldier_OccupyMode::CanFireOnlyWhenTargetInViewSector(const CharacterBase& target) const {
    // A soldier without a checker or an eye counts every target as visible. This test also guards
    // the range function, which uses the checker unchecked.
    if (!inViewChecker || !inViewChecker->EyeTrans) return true;
    return inViewChecker->CheckTargetInSectorView(&target.GetNode(), GetSectorMaxRangeForCombatChecks()).IsVisible;
}

float AIHumanSoldier_OccupyMode::GetSectorMaxRangeForCombatChecks() const {
    // With a view radius of 40 m the range is 40, as 35 is less; while he retaliates it is 35 *
    // 1.65 = 57.75 m.
    return std::max(inViewChecker->ViewRadius, kind_.maxAttackDis * (IsRetaliating() ? RetaliationRangeMul : 1));
}

}  // namespace Dunvark
