#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Routine.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"

namespace Dunvark {

class AnimationController;
class Animator;
class ParticleSystem;
class PlayerRootDataBind;
class ScopeCamNode;
struct PlayingState;

/// A weapon in the player's hands: its rounds, its shot, its reload and its aim.
class WeaponBase : public Component {
public:
    bool IsShowCaseModel = false;  ///< a copy for display, which does nothing
    bool autoReload = true;        ///< when the magazine runs dry

    AssetRef<WeaponPropertySObj> weaponProperty;
    AssetRef<AnimationController> runtimeArmAnmtCtler;
    Ref<Node> muzzleBulletPosTrans;
    AimSightType aimSightType = AimSightType::IronSight;
    FireMode fireMode = FireMode::Single;
    int weaponSlotIdx = -1;
    int curMag = 30;
    int curTotalBullets = 120;  ///< the reserve, outside the magazine

    bool isFireOnRunningDelay = false;  ///< too soon after a shot to start running
    bool isReloading = false;
    bool isAiming = false;
    bool isHoldAimKey = false;
    bool isChangingWeapon = false;
    bool isSwitchingAttachment = false;  ///< blocks firing, reloading, aiming and looking

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// One shot, if the weapon is ready. The fire mode is the caller's business.
    void Fire() { SingleFire(); }
    virtual bool CheckCanFire() const;
    void ChangeFireMode();

    bool CanReload() const;
    /// A reload was asked for and waits for its start.
    bool isInReloadDelay() const { return reloadDelayEndTimer.IsActive(); }
    void Reload(bool isHandReload);
    void ReloadOnCurMagZeroAndClickFire();
    /// Also calls off a reload that is still waiting to start.
    void InterruptReload();
    virtual void OnAddOneBulletByAnimationEvent() {}

    /// Starts putting the weapon away.
    void ChangeWeapon();
    void PlayTakeOutWeaponAnimation();
    void MeleeAttack();
    void UseGrenade();
    bool IsPlayFireAnimation() const;
    Vec3 GetAimPosBySight() const;

protected:
    // The arms' states that a weapon plays and waits for.
    static constexpr std::string_view animationName_meleeAttack = "meleeAttack";
    static constexpr std::string_view animationName_throwGrenade = "throwGrenade";
    static constexpr std::string_view animationName_reload = "reload";
    static constexpr std::string_view animationName_takeIn = "takeIn";
    static constexpr std::string_view animationName_takeOut = "takeOut";
    static constexpr std::string_view animationName_fireBT = "fireBT";

    virtual void SpawnBullet();
    virtual void PlayFireSfx() const;
    /// Runs when the delay of a requested reload is over.
    virtual void StartReload();
    /// Fills the magazine from the reserve.
    virtual void ReloadFinish();
    virtual void InterruptReloadCb() {}
    virtual void OtherAimAction() {}

    void EnterReload();
    void LeaveReload();
    void PlayReloadSfx() const;
    void RaiseInfoChange();

    Animator& Arms() const;
    int actionLayerIndex() const;
    int commonMotionLayerIndex() const;
    PlayingState ActionState() const;
    PlayingState CommonMotionState() const;
    bool IsThrowingGrenade() const;

    Ref<PlayerRootDataBind> rootDataBind;

private:
    void MountSavedSight();
    bool IsHookInUse() const;

    void SingleFire();
    void KickRecoil();
    void ReloadIfDry();
    void UpdateRunningDelay();
    Routine WatchReload();

    void UpdateAimState();
    void BlendView(Vec3 offset, float fieldOfView, float& curveTimer);
    void UpdateAttachmentNode();

    Ref<ParticleSystem> muzzleFlashFx;
    std::vector<Ref<ScopeCamNode>> scopeCamNodeList;
    int nowSelectFireModeIdx = -1;
    double lastFireTime = -Infinity;
    float fireOnRunningDelayTimer = 0;  ///< s left
    float aimInputVar = 0;              ///< 0 at the hip, 1 aimed
    float aimInCurveTimer = 0;
    float aimOutCurveTimer = 0;
    TimerHandle reloadDelayEndTimer;
    TimerHandle stopRecoilTimer_;
    RoutineHandle reloadWatch_;
};

}  // namespace Dunvark
