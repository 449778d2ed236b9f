/*
 * Holds the state that the sections of the battle HUD share. The widgets in `view`, the opacity
 * groups and the soldier's joysticks are looked up in OnCreate and used by the rest. Game events
 * reach private handlers through `listeners_`, which is filled in OnEnable and emptied in
 * OnDisable. OnFrame carries on what runs over time, such as counting the score up and refreshing
 * the layout.
 */
#pragma once

#include <string>

#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"
#include "Game/MyFramework/Core/EventListeners.h"
#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/InputControllerUIView.h"

namespace Dunvark {

class Camera;
class DelayedBar;
class JoystickLeft;
class JoystickRight;
class TouchAreaPad;
class WeaponBase;
// A scoped enum has int as its underlying type by default, so this declaration is enough to pass
// it by value. If its definition names another type, this line must name it too.
enum class VehicleType;

// Selects the sprite, the size limit and the animation of a badge.
enum class PlayerActionMarkKind { Kill, Headshot };

/// The HUD of a battle: the touch controls, their displays and the player's record. Each section below has a source
/// of its own.
class InputControllerUI final : public UIBase {
public:
    /// The longer side of a badge, in canvas units.
    static constexpr float ActionMarkMaxSideKill = 118.8f;
    static constexpr float ActionMarkMaxSideHeadshot = 148;

    // Bound in OnCreate; before that its widgets must not be used.
    InputControllerUIView view;

    bool IsFullScreenUI() const override { return false; }
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { listeners_.RemoveAll(); }

    int PlayerTotalScore() const { return playerTotalScore; }
    int PlayerKillCount() const { return playerKillCount; }
    int PlayerDeadCount() const { return playerDeadCount; }
    int PlayerOccupyPointCount() const { return playerOccupyPointCount; }

    /// Of the crosshair and the aim mark: red on an enemy, or else white.
    static Color AimColor();

    // Does the same as a click on the aim button: both call SetAimState on the right joystick.
    void OnAim();
    void OnPlayerAddScore(int score);
    void ShowActionMark(PlayerActionMarkKind kind);
    // Forgets a reported head shot, so the next kill mark shows as a plain kill. A mark already
    // scheduled still appears.
    void ResetKillActionMarkState() { pendingHeadshotForKillMark = false; }

private:
    void OnPlayerDeployCountdownActive(bool active);

    // Layout.
    void RefreshLayout();
    void RefreshVehicleLayout();
    void RefreshVehicleMarks(bool reloading);
    /// Shows or hides a widget by its scale, which leaves its components running.
    static void SetScaledIn(const Component& widget, bool shown);

    // Controls.
    void WireSoldierControls();
    // Defined in the controls source, not here, so other sources cannot instantiate it. A Stick
    // needs OnStickPointerDown, OnStickyPointerUp, OnDragStick and IsStickMovable.
    template <class Stick>
    void WireMoveStick(Ref<Stick> stick, Ref<Node> area, Ref<Node> base);
    void WireLookAndFire();
    void WireActionButtons();
    void CancelAim();

    // Vehicles.
    void WireVehicleControls();
    void WireTankControls(Ref<TouchAreaPad> pad);
    void WireHelicopterControls(Ref<TouchAreaPad> pad);
    void ListenToVehicles();
    void SelectTankWeapon(bool cannon);
    void ShowTankWeapon();
    void ShowEngineForce(float force);
    void OnVehicleDriveStateChange(bool driving);
    void OnTankHpInfoChange(float rate);
    void OnHeliAirHpInfoChange(float rate);
    void OnSetVehicleHpDirectly(float rate, VehicleType type);
    void OnTankCannonBulletInfoChange(int magazine, int reserve);
    void OnTankGunBulletInfoChange(int magazine, int reserve);
    void OnHeliAirBulletInfoChange(int magazine, int reserve);
    void OnRefreshVehickeAimMark(bool aiming);
    void OnHeliAirMaxHeightChange(float meters);
    void OnHeliAirEngineForceDisplaySync(float force);

    // Equipment.
    void ListenToEquipment();
    void RefreshWeaponIcons();
    void RefreshFixBar();
    void OnPlayerSoldierWeaponChange(WeaponIndexType slot, std::string weaponName);
    void OnWeaponInfoChange(Ref<WeaponBase> weapon);
    void OnGrenadeCountChange(int count);
    void OnPlayerInitFinished();
    void OnSuccessUseHook();
    void OnCancelHook();
    void OnVehicleFixingShowHpBar(float rate);

    // Record.
    void ListenToRecord();
    void RefreshRecordTexts();
    void CountScoreUp();
    void ClearAddedScore();
    void ShowKillInfoCell();
    void OnEnemyKilledByPlayer();
    void OnEnemyHumanHeadshotKilledByPlayer();
    void OnEnemyVehicleDestroyedByPlayer();
    void OnPlayerCompleteOccupyPoint() { ++playerOccupyPointCount; }
    void OnPlayerDead();
    void OnPlayerHpChange(float rate);
    void OnPlayerRelive(OccupyPointID point);

    // Damage arrows.
    void OnPlayerBeHit(Ref<Node> victim, int hitSourceCharacterUID, Ref<Camera> cam);

    // Action marks.
    void PrepareActionMarkPool();
    void ScheduleKillActionMark();
    // Lends a slot out of the cache; the end of the badge's animation puts it back.
    Node& RentActionMarkSlot();

    EventListeners listeners_;
    // Both joysticks sit on the soldier's control root. The vehicle's pads are not kept as
    // members, only in the callbacks that use them.
    Ref<JoystickLeft> joystickLeft;
    Ref<JoystickRight> joystickRight;
    Ref<OpacityGroup> soldierInputRootCg;
    Ref<OpacityGroup> vehicleFixBarCg;
    Ref<OpacityGroup> vehicleInputRootCg;
    Ref<OpacityGroup> tankCtlsCg;
    Ref<OpacityGroup> heliAirCtlCg;
    Ref<OpacityGroup> vehicleJoystickCg;
    Ref<DelayedBar> playerHpBar_;
    // An inactive node, so the slots parked under it stay hidden until they are moved to the row.
    Ref<Node> rectPlayerActionMarkCacheRt;

    TimerHandle tweenCountScore;  ///< the pending clear of the added score
    int currentScore = 0;         ///< the added score as shown
    int targetScore = 0;
    bool isCounting = false;
    int playerTotalScore = 0;
    int playerKillCount = 0;
    int playerDeadCount = 0;
    int playerOccupyPointCount = 0;
    // Taken and cleared by the scheduled kill mark, so one head shot marks one kill.
    bool pendingHeadshotForKillMark = false;
    float isShowVehicleFixBarTimer = 0;  ///< seconds
    // Decides what the tank's fire button does: true gives one cannon shot per click, false
    // reports the gun's press and release.
    bool isTankUseCannon = true;
};

}  // namespace Dunvark
