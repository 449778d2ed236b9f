/*
 * Casts a ray along the aiming camera's view and raises a global flag when it meets an enemy. Each
 * hit sets a deadline, and the flag drops once game time reaches it, whether that is noticed by
 * the component's own frame or by the next check.
 */
#include "Game/GamePlay/Equip/Weapon/CheckRayHitEnemyMark.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {

namespace {

constexpr float Reach = 300;  // m
constexpr float HoldSeconds = 0.175f;

bool IsEnemyTag(std::string_view tag) {
    const CharacterTeam team = GameHelper::PlayerChooseTeam();
    // White has no opposing side, so without this line it would fall through to BlueAI as its
    // enemy.
    if (team == CharacterTeam::White) return false;
    return tag == (team == CharacterTeam::Blue ? Const::Tags::RedAI : Const::Tags::BlueAI);
}

}  // namespace

REGISTER_COMPONENT(CheckRayHitEnemyMark);

void CheckRayHitEnemyMark::DeclareFields(Fields& fields) { FIELD(RaykLayerMask); }

void CheckRayHitEnemyMark::OnFrame() { ExpireFlag(); }

void CheckRayHitEnemyMark::ExpireFlag() {
    if (Time().Now() >= FlagHoldsUntil) GameHelper::IsRayCheckHitEnemy = false;
}

void CheckRayHitEnemyMark::CheckIsRayCheckHitEnemyFlag(Ref<Camera> camera) {
    if (!camera || !camera->GetNode().IsActive()) {
        GameHelper::IsRayCheckHitEnemy = false;
        return;
    }
    // Here too, since the soldier and this component with him are hidden while he drives.
    ExpireFlag();
    const Node& eye = camera->GetNode();
    const auto hit = CastRay(eye.Position(), eye.Forward(), Reach, RaykLayerMaskStd);
    // A miss leaves the flag alone, so it doesn't flicker: a hit at 10 s still shows at 10.1 s and
    // ends at 10.175 s.
    if (!hit || !IsEnemyTag(hit->node->Tag())) return;
    FlagHoldsUntil = Time().Now() + HoldSeconds;
    GameHelper::IsRayCheckHitEnemy = true;
}

}  // namespace Dunvark
