#pragma once

#include <string_view>

#include "Engine/Animation/AnimationId.h"
#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Pools/GoPoolType.h"

namespace Dunvark {

class AIExplosiveItemChecker;
class Animator;
class Template;
class WeaponDataBinder;
struct Hit;
struct WeaponPropertySObj;

/// The weapon hand of an AI soldier: a rifle that never runs out and, with luck, a launcher.
class AIWeaponLogic : public Component {
public:
    struct AIWeaponBase {
        int CurMag = 0;
        int HasShotCount = 0;
        bool IsInfinityBullets = false;
        bool IsReloading = false;
        Ref<WeaponDataBinder> WeaponBinder;
        Ref<Node> WeaponGo;
        AssetRef<WeaponPropertySObj> WeaponData;
    };

    int UID = NoUID;  ///< the soldier's
    CharacterTeam Team = CharacterTeam::White;
    float FireTimer = 0;  ///< s since the last shot; the soldier runs it
    bool IsChangeWeapon = false;

    /// Throws away what he holds and draws anew. He has no valid weapon until the rifle's model has loaded.
    void SpawnAIWeapon();
    /// True when a shot left the weapon. An empty weapon is reloaded or put away instead.
    bool WeaponFire(CharacterBase& character, Animator& anm, AnimationId reloadAnmClipHash,
                    AnimationId changeWeaponAnmClipHash);
    void ChangeMag(Animator& anm, AnimationId reloadAnmClipHash);
    void ChangeToBoomWeapon(Animator& anm, AnimationId changeWeaponAnmClipHash);
    void ChangeToNormalWeapon(Animator& anm, AnimationId changeWeaponAnmClipHash);

    const AIWeaponBase& CurWeapon() const { return this->*inHand_; }
    static bool IsWeaponValid(const AIWeaponBase& weapon);
    static bool IsWeaponShotMaxCount(const AIWeaponBase& weapon);
    bool IsCurWeaponValid() const { return IsWeaponValid(CurWeapon()); }
    /// He has a launcher, and it is not spent.
    bool IsExplosiveWeaponValid() const;
    bool IsCurWeaponIsExplosive() const;
    /// Valid, and neither being reloaded nor changed.
    bool IsReadyToFire() const { return IsCurWeaponValid() && !CurWeapon().IsReloading && !IsChangeWeapon; }
    /// Seconds between the shots of a valid weapon.
    float GetFireRate() const;

    /// In percent: how likely a bullet that lands `distance` metres away is to count.
    static int HitChance(float distance);
    static bool IsWorldPosVisibleByPlayerCam(Vec3 worldPos);
    static bool ShouldPlayAIFireSfx(Vec3 worldPos);

private:
    using Slot = AIWeaponBase AIWeaponLogic::*;

    void ClearWeapons();
    /// Stops a reload or a weapon change that is under way.
    void ClearTimer();
    static void ClearWeapon(AIWeaponBase& weapon) { weapon = {}; }
    /// Puts a model and everything in it on the default layer.
    static void SetWeaponLayer(Node& weaponGo);
    void LoadWeapon(Slot slot, std::string_view name);
    void Equip(Slot slot, const Template& model);
    void ChangeWeapon(Slot slot, Animator& anm, AnimationId changeWeaponAnmClipHash);

    void ShowShot() const;
    void FireBullets(CharacterBase& character);
    void LaunchCannonBullet(const CharacterBase& character) const;
    /// A projectile of the launcher in hand, at its muzzle and carrying its damage; empty when the pool has none.
    Ref<AIExplosiveItemChecker> SpawnCannonBullet() const;
    GoPoolType GetExplosiveBulletPoolType() const;
    /// How much faster than a rocket the launcher in hand sends its projectile.
    float GetExplosiveBulletShotForceMul() const;
    /// That of the weapon in hand; 0 without a valid one.
    int GetWeaponDamage() const;
    void OnBulletHit(const Hit& hit) const;
    bool CanHit(Vec3 targetPos) const;
    Ref<Node> Soldier() const;

    AIWeaponBase weapon1;
    AIWeaponBase explosiveWeapon;
    Slot inHand_ = &AIWeaponLogic::weapon1;
    TimerHandle reloadTimer;
    TimerHandle changeWeaponTimer;
    int equipCount_ = 0;  ///< tells a model that arrives late from one that is still wanted
};

}  // namespace Dunvark
