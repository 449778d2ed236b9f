/*
 * Carries out what a ray hit leads to: an effect on the surface, damage through the HitPart on the
 * struck node, and a ring if that node is metal. The player's shots take all three steps in one
 * call, with the player's id and team filled in. Other callers can use the steps singly, since no
 * state is kept between them.
 */
#include "Game/GamePlay/Equip/Weapon/BulletHit.h"

#include "Engine/Core/Random.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/HitPart.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"

namespace Dunvark {

namespace {

// Metres along the surface's normal.
constexpr float BloodLift = -0.4f;
constexpr float ImpactLift = 0.01f;

constexpr std::string_view MetalSounds[] = {"metal1", "metal2", "metal3", "metal4"};

// An AI's node counts as metal only if it carries the vehicle component itself; a soldier with the
// same tag stays silent.
bool IsMetal(const Node& target) {
    if (target.Tag() == Const::Tags::MetalItem) return true;
    const bool isAI = target.Tag() == Const::Tags::BlueAI || target.Tag() == Const::Tags::RedAI;
    return isAI && GameHelper::HasVehicle() && target.Get<IDriveVehicle>();
}

}  // namespace

void BulletHit::OfPlayer(const Hit& hit, const WeaponPropertySObj& data) {
    ShowImpact(hit);
    DealDamage(hit, data, PlayerUID, GameHelper::PlayerChooseTeam());
    PlayImpactSound(hit);
}

void BulletHit::ShowImpact(const Hit& hit, float liftMul) {
    VfxPoolMgr& effects = VfxPoolMgr::Instance();
    const GoPoolType kind = effects.GetImpactVfxByGoTag(hit.node);
    // The sign decides the side: blood goes 0.4 m in behind the surface, other effects 0.01 m out
    // in front. A liftMul of 2 makes that 0.8 m and 0.02 m.
    const float lift = (kind == GoPoolType::Vfx_ImpactBlood ? BloodLift : ImpactLift) * liftMul;
    effects.SpawnImpackVfx(kind, hit.point + hit.normal * lift, LookRotation(hit.normal));
}

void BulletHit::DealDamage(const Hit& hit, const WeaponPropertySObj& data, int shooterUID, CharacterTeam shooterTeam) {
    if (const Ref<HitPart> part = hit.node ? hit.node->Get<HitPart>() : nullptr) {
        part->TakeDamage(data.damage, shooterUID, shooterTeam, GameHelper::GetDamageType(data.weaponType));
    }
}

void BulletHit::PlayImpactSound(const Hit& hit) {
    if (!hit.node || !IsMetal(*hit.node)) return;
    const std::string_view sound = MetalSounds[Rng().Range(0, static_cast<int>(std::size(MetalSounds)))];
    Sfx3DPoolMgr::Instance().PlaySfx3D(ResMgr::Instance().GetSfxClip(sound), hit.point);
}

}  // namespace Dunvark
