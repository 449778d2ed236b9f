/*
 * Fills the shared pools when a battle's controller is created, and empties them together with the
 * battle's static state when it is destroyed. Pools and GameHelper fields are global, so the next
 * battle would otherwise meet what this one left. MatchController calls both methods for the
 * controller of the chosen mode alone, so the other controller on a map neither fills nor clears
 * anything.
 */
#include "Game/GamePlay/GameMode/GameModeController.h"

#include "Engine/Core/Clock.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/OtherBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"

namespace Dunvark {
namespace {

// Static fields keep their values from one scene to the next: a reload timer or a driven vehicle
// not reset here would still be set when the next battle begins.
void ClearBattleGlobals() {
    GameHelper::OccupyModeOutScreenPointCam = nullptr;
    GameHelper::PlayerGoRef = nullptr;
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    GameHelper::DetectPlayerCanDriveVehicle = nullptr;
    GameHelper::PlayerTankCannonReloadTimer = 0;
    GameHelper::PlayerTankMachineGunReloadTimer = 0;
    GameHelper::PlayerHeliAirReloadTimer = 0;
    GameHelper::IsRayCheckHitEnemy = false;
    GameHelper::IsPlayerDeployCountdownActive = false;
    GameHelper::CurGameBattleConfigData.Reset();
}

// The counterpart of the InitPool calls in OnCreate; a pool added there needs its clearing here.
void ClearPools() {
    NormalBulletPoolMgr::Instance().ClearPool();
    Sfx3DPoolMgr::Instance().ClearPool();
    VfxPoolMgr::Instance().ClearPool();
    OtherBulletPoolMgr::Instance().ClearPool();
    AIMgr::Instance().ClearPool();
    AIMgr::Instance().Clear();
    GoPoolTool::ClearAllPools();
}

}  // namespace

void GameModeController::OnCreate() {
    NormalBulletPoolMgr::Instance().InitPool();
    Sfx3DPoolMgr::Instance().InitPool();
    VfxPoolMgr::Instance().InitPool();
    OtherBulletPoolMgr::Instance().InitPool();
    AIMgr::Instance().InitPool();
    SoundMgr::Instance().InitSoudMgrData();
    InputMgr::Instance().UseMobileJoyStick = true;
}

void GameModeController::OnDestroy() {
    ClearBattleGlobals();
    JoystickRight::ResetInputData();
    TouchAreaPad::ResetInputData();
    TouchAreaPad::ResetTankData();
    ClearPools();
    Time().SetScale(1);  // a battle can be left while it is frozen
}

}  // namespace Dunvark
