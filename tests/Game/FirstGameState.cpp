// What the game keeps for the whole process, and how each test gets it back as a new process has it (see FirstState).
// A new static of the game, or a new manager, belongs here.

#include <memory>

#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Equip/Weapon/CheckRayHitEnemyMark.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/JoytickPad.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Pools/AudioSourceSfx3D.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/OtherBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"
#include "Game/GamePlay/Scene/SdkInit.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/SDK/Example.h"
#include "Game/SDK/MainStoreChannel.h"
#include "Game/Save/SaveHelper.h"
#include "Game/TankPhysics/AimMarker_Control_CS.h"
#include "Game/TankPhysics/Camera_Avoid_Obstacle_CS.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"
#include "Game/TankPhysics/Game_Controller_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Game/UI/Other/BattleResultReturnState.h"
#include "Game/WaypointMarkers/WaypointTarget.h"
#include "Support/FirstState.h"

namespace Dunvark {
namespace {

using namespace Maruvel::Dravik;

/// Makes the managers anew, in the place where their first use made them, as a new process would on first use.
template <class... Managers>
void Remake() {
    const auto remake = [](auto& manager) {
        std::destroy_at(&manager);
        std::construct_at(&manager);
    };
    (remake(Managers::Instance()), ...);
}

// Before main, so that Keep takes the values that a new process starts with.
[[maybe_unused]] const bool added = [] {
    FirstState::Add(Remake<ADSdkMgr, AIMgr, ConfigMgr, InputMgr, LocalizeMgr, NormalBulletPoolMgr, OtherBulletPoolMgr,
                           ResMgr, Sfx3DPoolMgr, SoundMgr, UIMgr, VfxPoolMgr>);

    FirstState::Keep(GameHelper::HasCheckStoreUpdate, GameHelper::CurSdkChannel, GameHelper::ReleaseArea,
                     GameHelper::DefaultLanguage, GameHelper::CurGameBattleConfigData, GameHelper::PlayerGoRef,
                     GameHelper::PlayerMainCam, GameHelper::OccupyModeOutScreenPointCam,
                     GameHelper::DetectPlayerCanDriveVehicle, GameHelper::CurPlayerDrivingVehicle,
                     GameHelper::IsPlayerDeployCountdownActive, GameHelper::IsRayCheckHitEnemy,
                     GameHelper::PlayerTankCannonReloadTimer, GameHelper::PlayerTankMachineGunReloadTimer,
                     GameHelper::PlayerHeliAirReloadTimer);

    // The pads. Their own reset also clears the drag that GetDeltaInput reports, whose frame and sensitivity are
    // private and are only ever set together with it.
    FirstState::Add([] {
        JoystickRight::ResetInputData();
        TouchAreaPad::ResetInputData();
    });
    FirstState::Keep(JoystickRight::IsFire, JoystickRight::IsJump, JoystickRight::IsAim, JoystickRight::IsCrouch,
                     JoystickRight::IsPressVehicleFixBtn, JoystickRight::RotX, JoystickRight::RotY,
                     JoystickRight::PositionX, JoystickRight::PositionY, TouchAreaPad::RotX, TouchAreaPad::RotY,
                     TouchAreaPad::PositionX, TouchAreaPad::PositionY, JoystickLeft::PositionX, JoystickLeft::PositionY,
                     JoystickLeft::PositionXRaw, JoystickLeft::PositionYRaw, JoytickPad::PositionX,
                     JoytickPad::PositionY, JoytickPad::PositionXRaw, JoytickPad::PositionYRaw);
    FirstState::Keep(Key_Bindings_CS::quitKeyCode, Key_Bindings_CS::IsForwardButtonPressing,
                     Key_Bindings_CS::IsBackwardButtonPressing, Key_Bindings_CS::IsLeftButtonPressing,
                     Key_Bindings_CS::IsRightButtonPressing, Key_Bindings_CS::IsStopButtonPressing,
                     Key_Bindings_CS::IsFireButtonPressing, Key_Bindings_CS::IsSwitchButtonPressing,
                     Key_Bindings_CS::IsPauseButtonPressing, Key_Bindings_CS::IsLockButtonPressing,
                     Key_Bindings_CS::LockButtonUpPosition, Key_Bindings_CS::IsAimButtonPressing,
                     Key_Bindings_CS::AimButtonStartPosition, Key_Bindings_CS::AimButtonFingerID,
                     Key_Bindings_CS::IsCameraButtonPressing, Key_Bindings_CS::CameraButtonStartPosition,
                     Key_Bindings_CS::CameraButtonFingerID, Key_Bindings_CS::IsZoomButtonPressing,
                     Key_Bindings_CS::ZoomButtonStartPosition, Key_Bindings_CS::ZoomButtonFingerID);

    FirstState::Keep(AimMarker_Control_CS::instance, Camera_Avoid_Obstacle_CS::instance, Camera_Manager_CS::instance,
                     Camera_Rotate_CS::instance, Game_Controller_CS::instance);
    FirstState::Keep(MainStoreChannel::hasCheckedCompliance, SdkInit::CurSdkChannel,
                     WeaponSlot::SpecialWeaponCDProgress, CheckRayHitEnemyMark::RaykLayerMaskStd,
                     CheckRayHitEnemyMark::checkIsRayHitEnemyTimer, AudioSourceSfx3D::PitchRandom,
                     Example::MainThreadId);

    // The registries of the live enter zones and supply stations, the events, the pools and what the result screen
    // leaves for the menu.
    FirstState::Keep(PlayerVehicleTrigger::ActiveTriggers, VehicleAmmoNode::ActiveNodes);
    FirstState::Add([] {
        SaveHelper::OnSettingDataSaved.Clear();
        WaypointTarget::OnTargetEnabled.Clear();
        WaypointTarget::OnTargetDisabled.Clear();
        Dispatcher::RemoveAllLinsteners();
        GoPoolTool::ClearAllPools();
        BattleResultReturnProgress unclaimed;
        BattleResultReturnState::TryConsumePendingProgress(unclaimed);
    });
    return true;
}();

// Left as they are, being back at their first by the time an engine has stopped: the save helper's hold on writing
// settings, which every grip lets go when it is disabled, and MenuScene's instance, which reads as empty once its scene
// is gone. The engine's table of live objects and its registries of types are meant to outlive every engine.

}  // namespace
}  // namespace Dunvark
