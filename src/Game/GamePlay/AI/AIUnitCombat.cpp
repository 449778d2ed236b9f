// How an AI unit finds a target, takes a hit and fights back.
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/AI/AIUnit.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float checkInViewAttackInterval = 1.5f;  // s
constexpr float keepBeHitBackAttackDuration = 7;   // s
constexpr float AimRate = 10;                      // 1/s
constexpr float LowestReportPitch = 0.8f;

void PlayReport(std::string_view sound) {
    SoundMgr::Instance().PlaySfx(sound, 1, Rng().Range(LowestReportPitch, 1.0f));
}

}  // namespace

// Units made together would otherwise all look round in the same frame.
void AIUnit::StaggerSightChecks() { checkInViewAttackTimer = Rng().Range(0.0f, checkInViewAttackInterval); }

// Time is gathered only while there is no target. With a staggered start of 1.2 s the first look
// comes 0.3 s later, and the next ones 1.5 s apart.
void AIUnit::CheckTargetInView() {
    if (curTargetTrans) return;
    checkInViewAttackTimer += Time().Delta();
    if (checkInViewAttackTimer < checkInViewAttackInterval) return;
    checkInViewAttackTimer = 0;
    if (const Ref<Node> target = GetTargetInView()) Attack(target);
}

Ref<Node> AIUnit::GetTargetInView() const {
    if (!inViewChecker) return {};
    std::vector<Ref<Node>> enemies = inViewChecker->GetTargetsInSectorView();
    std::erase_if(enemies, [this](const Ref<Node>& node) {
        const Ref<CharacterBase> character = node->Get<CharacterBase>();
        // IsLivingEnemy also weeds out nodes without a character, so it must run before the
        // dereference.
        return !IsLivingEnemy(character) || !WouldAttack(*character);
    });
    return enemies.empty() ? nullptr : ChooseTarget(enemies);
}

// The list must not be empty, which GetTargetInView checks. Squared lengths sort like lengths and
// save the root: 3 m and 4 m compare as 9 and 16.
Ref<Node> AIUnit::ChooseTarget(const std::vector<Ref<Node>>& enemies) const {
    const Vec3 here = GetNode().Position();
    return std::ranges::min(enemies, {},
                            [here](const Ref<Node>& enemy) { return SqrLength(enemy->Position() - here); });
}

bool AIUnit::IsLivingEnemy(Ref<CharacterBase> character) const {
    return character && !character->IsDead() && character->Team != Team;
}

void AIUnit::Attack(Ref<Node> target) {
    // Set before the state changes, because the attack state works on this target.
    curTargetTrans = target;
    fsm.ChangeState(kind_.attack);
}

void AIUnit::LookAtTarget() {
    if (!IsNavAgentReady()) return;
    const bool isAiming = curTargetTrans && CurState() == kind_.attack;
    if (isAiming) ToolKit::LookAtTarget(AimingNode(), *curTargetTrans, Time().Delta() * AimRate);
    // While the unit aims, the agent's own steering is switched off, as it would turn the node
    // towards its path and against the aim. Afterwards the kind's rate returns, 45 degrees/s for a
    // tank.
    navAgent->turnSpeed = isAiming ? 0 : kind_.navAgentRotSpeed;
}

Ref<CharacterBase> AIUnit::LivingTarget() const {
    // A hidden one has left the field: the player does when he gets into a vehicle.
    if (!curTargetTrans || !curTargetTrans->IsActive()) return {};
    const Ref<CharacterBase> target = curTargetTrans->Get<CharacterBase>();
    return IsLivingEnemy(target) ? target : nullptr;
}

void AIUnit::RunDownRetaliation() {
    // Stops at 0, which IsRetaliating takes as the end.
    keepBeHitBackAttackTimer = std::max(0.0f, keepBeHitBackAttackTimer - Time().Delta());
}

// For 7 s after a hit made it turn on its attacker, a unit loses its target neither by sight nor
// by distance. After that either one is enough.
bool AIUnit::HasLostTarget(const CharacterBase& target, bool isVisible) const {
    if (IsRetaliating()) return false;
    return !isVisible ||
           !ToolKit::CompDisV3Smaller(GetNode().Position(), target.GetNode().Position(), kind_.maxAttackDis);
}

bool AIUnit::IsVehicle(const CharacterBase& character) {
    return static_cast<bool>(character.GetNode().Get<IDriveVehicle>());
}

bool AIUnit::IsEmptyVehicle(const CharacterBase& character) {
    // The id alone does not tell, since the player on foot goes by it too.
    return character.UID == PlayerUID && IsVehicle(character) &&
           !GameHelper::IsUseTargetVehicle_Player(&character.GetNode());
}

// Hit points stop at 0: a hit of 50 on 30 leaves 0, not -20. OnDamaged runs for the fatal hit as
// well, before OnDead. Only a survivor looks for whoever hit it.
void AIUnit::BeHit(int damage, int hitSourceCharacterUID, CharacterTeam team, DamageType) {
    if (IgnoresHitsFrom(team)) return;
    // Difficulty changes the damage only for units on the player's own side.
    if (Team == GameHelper::PlayerChooseTeam()) damage = GameHelper::GetDamageByDifficulty(damage, false);
    SetCurHp(std::max(0, CurHp() - damage));
    OnDamaged();

    const bool isByPlayer = hitSourceCharacterUID == PlayerUID;
    if (isByPlayer) ReportHitToPlayer();
    if (!IsDead()) return OnBeHitFindHitSourceCharacter(hitSourceCharacterUID);
    if (isByPlayer) ReportKillToPlayer();
    OnDead();
}

void AIUnit::ReportHitToPlayer() const {
    Dispatcher::TriggerEvent(EventCode::OnPlayerHitEnemy);
    // A fatal hit still raises the hit event, but leaves the sound to ReportKillToPlayer.
    if (!IsDead()) PlayReport(kind_.hitSound);
}

void AIUnit::ReportKillToPlayer() const {
    PlayReport("kill");
    Dispatcher::TriggerEvent(EventCode::OnEnemyKilledByPlayer);
    // Comes on top of the kill event, so a destroyed vehicle raises both.
    if (IsVehicle(*this)) Dispatcher::TriggerEvent(EventCode::OnEnemyVehicleDestroyedByPlayer);
}

void AIUnit::OnBeHitFindHitSourceCharacter(int sourceUID) {
    // A unit that already has a target sticks to it, and further hits do not prolong its fighting
    // back.
    if (curTargetTrans) return;
    const Ref<Node> attacker = FindAttacker(sourceUID);
    // AIMgr keeps dead soldiers listed, so an attacker found by id may have died since he fired.
    if (!attacker || !IsLivingEnemy(attacker->Get<CharacterBase>())) return;
    keepBeHitBackAttackTimer = keepBeHitBackAttackDuration;
    Attack(attacker);
}

Ref<Node> AIUnit::FindAttacker(int sourceUID) const {
    // While the player drives, the shot is traced to his vehicle, because he himself is hidden and
    // LivingTarget would reject him.
    if (sourceUID == PlayerUID) {
        return GameHelper::IsPlayerDrivingVehicle() ? GameHelper::CurPlayerDrivingVehicle->VehicleGo
                                                    : GameHelper::PlayerGoRef;
    }
    const Ref<CharacterBase> unit = AIMgr::Instance().GetAI(sourceUID);
    return unit ? &unit->GetNode() : nullptr;
}

}  // namespace Dunvark
