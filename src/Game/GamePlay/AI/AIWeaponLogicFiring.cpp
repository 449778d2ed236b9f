// An AI soldier's shots: what they hit, and how much of them the player gets to see and hear.
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/AI/AIExplosiveItemChecker.h"
#include "Game/GamePlay/AI/AIWeaponLogic.h"
#include "Game/GamePlay/Equip/Weapon/BulletHit.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

/// In percent.
struct HitChances {
    float near;
    float far;
};

// Near and far chance for each difficulty, in ascending order of difficulty; HitChance blends
// between the two by distance.
constexpr HitChances HitChancesByDifficulty[] = {{22, 4}, {28, 9}, {36, 14}};
constexpr float aiHitEvalNearM = 4;  // m
constexpr float aiHitEvalFarM = 48;  // m
constexpr float MissLiftMul = 2;     // a bullet that does not count shows its impact this much farther off the surface

// Squared, so that IsWithin can compare 10000 with a squared length and needs no root.
constexpr float fxMaxVisibleDistanceSqr = 100 * 100;  // m2
constexpr float aiFireSfxMaxDistanceSqr = 100 * 100;  // m2

constexpr std::string_view GrenadeLauncherName = "EGLM";
constexpr float GrenadeForceMul = 1.75f;

/// The camera that the player looks through. His soldier's is off while he drives or lies dead.
Ref<Camera> PlayerCam() {
    // Order is priority: the first camera that exists and is running wins, so the soldier's own
    // view goes before the outside one.
    for (const Ref<Camera>& camera : {GameHelper::PlayerMainCam, GameHelper::OccupyModeOutScreenPointCam}) {
        if (camera && camera->IsRunning()) return camera;
    }
    return {};
}

bool IsWithin(const Node& node, Vec3 point, float distanceSqr) {
    return SqrLength(node.Position() - point) <= distanceSqr;
}

}  // namespace

bool AIWeaponLogic::WeaponFire(CharacterBase& character, Animator& anm, AnimationId reloadAnmClipHash,
                               AnimationId changeWeaponAnmClipHash) {
    AIWeaponBase& weapon = this->*inHand_;
    // A spent weapon is put away before its magazine is looked at, as a reload would give it
    // rounds beyond its total.
    if (IsWeaponShotMaxCount(weapon)) {
        ChangeToNormalWeapon(anm, changeWeaponAnmClipHash);
        return false;
    }
    // ChangeMag marks the weapon as reloading, so the check below then ends this call without a
    // shot.
    if (weapon.CurMag < 1) ChangeMag(anm, reloadAnmClipHash);
    if (!IsReadyToFire()) return false;

    ShowShot();
    if (IsCurWeaponIsExplosive()) {
        LaunchCannonBullet(character);
    } else {
        FireBullets(character);
    }
    --weapon.CurMag;
    // Counts shots, not bullets: a weapon that fires eight bullets at once still uses one round
    // and adds one here.
    ++weapon.HasShotCount;
    return true;
}

void AIWeaponLogic::ShowShot() const {
    // Dereferenced unchecked, here and in the firing methods below; WeaponFire has already made
    // sure through IsReadyToFire that the weapon is valid.
    const WeaponDataBinder& binder = *CurWeapon().WeaponBinder;
    const Vec3 muzzle = binder.muzzleBulletPosTrans->Position();
    if (binder.muzzleFlashFx && IsWorldPosVisibleByPlayerCam(muzzle)) binder.muzzleFlashFx->Play();
    // Sound goes by distance alone, so the player also hears shots fired behind his back, whose
    // muzzle flash is skipped.
    if (ShouldPlayAIFireSfx(muzzle)) Sfx3DPoolMgr::Instance().PlaySfx3D(muzzle, CurWeapon().WeaponData);
}

void AIWeaponLogic::FireBullets(CharacterBase& character) {
    const AIWeaponBase& weapon = CurWeapon();
    // A bullet may land after this component is gone, so the reference is tested at that moment
    // rather than now.
    const auto onHit = [self = Ref<AIWeaponLogic>(this)](const Hit& hit) {
        if (self) self->OnBulletHit(hit);
    };
    for (int i = 0; i < weapon.WeaponData->singleShotBulletCount; ++i) {
        NormalBulletPoolMgr::Instance().SpawnOneBullet_AIWeapon(weapon.WeaponBinder->muzzleBulletPosTrans, &character,
                                                                weapon.WeaponData, onHit,
                                                                GameHelper::GetAISoldierBulletSpreadMul(), Soldier());
    }
}

void AIWeaponLogic::LaunchCannonBullet(const CharacterBase& character) const {
    const Node& muzzle = *CurWeapon().WeaponBinder->muzzleBulletPosTrans;
    const Ref<AIExplosiveItemChecker> projectile = SpawnCannonBullet();
    if (!projectile) return;
    // Must come before Launch, since the projectile starts at the muzzle, close to the soldier's
    // own body.
    projectile->IgnoreCollisionsWithOwner(Soldier());
    projectile->Launch(AIExplosiveItemChecker::AimFrom(muzzle, character) * GetExplosiveBulletShotForceMul());
}

Ref<AIExplosiveItemChecker> AIWeaponLogic::SpawnCannonBullet() const {
    const GoPoolType pool = GetExplosiveBulletPoolType();
    if (pool == GoPoolType::None) return {};
    const Ref<AIExplosiveItemChecker> projectile =
        AIExplosiveItemChecker::TakeAt(pool, *CurWeapon().WeaponBinder->muzzleBulletPosTrans);
    if (!projectile) return {};
    projectile->Team = Team;
    projectile->Damage = GetWeaponDamage();
    projectile->DamageSourceUID = UID;
    return projectile;
}

GoPoolType AIWeaponLogic::GetExplosiveBulletPoolType() const {
    if (!IsCurWeaponValid()) return GoPoolType::None;
    // The choice hangs on weaponName in the data. A launcher with another name fires from the
    // rocket pool, and GetExplosiveBulletShotForceMul gives it a factor of 1.
    return CurWeapon().WeaponData->weaponName == GrenadeLauncherName ? GoPoolType::AIGrenadeLauncherBullet
                                                                     : GoPoolType::AIRPGBullet;
}

float AIWeaponLogic::GetExplosiveBulletShotForceMul() const {
    return IsCurWeaponValid() && CurWeapon().WeaponData->weaponName == GrenadeLauncherName ? GrenadeForceMul : 1;
}

int AIWeaponLogic::GetWeaponDamage() const { return IsCurWeaponValid() ? CurWeapon().WeaponData->damage : 0; }

void AIWeaponLogic::OnBulletHit(const Hit& hit) const {
    if (!hit.node) return;
    // Rolled once per bullet, so that picture and damage agree: a bullet that does not count shows
    // a lifted impact and deals no damage.
    const bool counts = CanHit(hit.point);
    if (IsWorldPosVisibleByPlayerCam(hit.point)) BulletHit::ShowImpact(hit, counts ? 1 : MissLiftMul);
    if (counts && IsCurWeaponValid()) BulletHit::DealDamage(hit, *CurWeapon().WeaponData, UID, Team);
}

bool AIWeaponLogic::CanHit(Vec3 targetPos) const {
    // The distance runs from this node to the impact, not from the muzzle.
    return ToolKit::IsInRange(HitChance(Length(Flat(targetPos - GetNode().Position()))));
}

int AIWeaponLogic::HitChance(float distance) {
    const int difficulty = GameHelper::GameDifficulty();
    const HitChances& chances =
        HitChancesByDifficulty[difficulty < 0 ? HardDifficulty : std::min(difficulty, HardDifficulty)];
    // With chances of 22 and 4, an impact at 26 m lies halfway between 4 m and 48 m and gets 13
    // percent.
    return RoundToInt(Lerp(chances.near, chances.far, InverseLerp(aiHitEvalNearM, aiHitEvalFarM, distance)));
}

// Needs a CharacterBase at or above this node; the result is dereferenced without a check.
Ref<Node> AIWeaponLogic::Soldier() const { return &GetNode().GetInParents<CharacterBase>()->GetNode(); }

bool AIWeaponLogic::IsWorldPosVisibleByPlayerCam(Vec3 worldPos) {
    const Ref<Camera> camera = PlayerCam();
    // With no running camera to judge by, effects are shown rather than lost.
    if (!camera) return true;
    if (!IsWithin(camera->GetNode(), worldPos, fxMaxVisibleDistanceSqr)) return false;
    const Vec3 point = camera->WorldToViewport(worldPos);
    // The z test rejects points behind the camera, whose x and y could still fall between 0 and 1.
    // Walls are not considered, so a point hidden by one counts as visible.
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

bool AIWeaponLogic::ShouldPlayAIFireSfx(Vec3 worldPos) {
    const Ref<Camera> camera = PlayerCam();
    // Without a camera the distance is taken from the player's node; with neither, the sound
    // plays.
    const Ref<Node> listener = camera ? Ref<Node>(&camera->GetNode()) : GameHelper::PlayerGoRef;
    return !listener || IsWithin(*listener, worldPos, aiFireSfxMaxDistanceSqr);
}

}  // namespace Dunvark
