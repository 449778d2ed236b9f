/*
 * Holds the set-up, the running battle's references and the tuning numbers as statics, so scenes
 * and subsystems share one copy without passing an object around. Set-up queries such as MapId
 * read CurGameBattleConfigData at the moment of the call, so replacing that record changes their
 * answers at once. The driving state rests on CurPlayerDrivingVehicle, which is empty while the
 * player is on foot. The damage, spread and navigation helpers are declared beside the constants.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"
#include "Game/GamePlay/Misc/DamageType.h"
#include "Game/GamePlay/Misc/GameBattleConfigData.h"
#include "Game/GamePlay/Misc/LanguageType.h"
#include "Game/GamePlay/Misc/ReleaseArea.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/SDK/SdkChannel.h"

namespace Dunvark {

// Ref only needs the names here, so the includers of this header are spared the full definitions.
class Camera;
class CharacterBase;

/// The state that scenes and subsystems share, and the small rules that depend on it.
class GameHelper {
public:
    enum class AiNavUnitKind { Soldier, Tank, Helicopter };

    // Set-up.
    static inline bool HasCheckStoreUpdate = false;
    static inline SdkChannel CurSdkChannel = SdkChannel::None;
    // The member has the same name as its type and hides it inside the class, hence the Dunvark::
    // in front of the type.
    static inline Dunvark::ReleaseArea ReleaseArea = Dunvark::ReleaseArea::China;
    static inline LanguageType DefaultLanguage = LanguageType::None;
    static inline GameBattleConfigData CurGameBattleConfigData;

    static CharacterTeam PlayerChooseTeam() { return CurGameBattleConfigData.PlayerChooseTeam; }
    static CharacterTeam PlayerRivalTeam() {
        // Any team other than Blue, an unset one included, gets Blue as its rival.
        return PlayerChooseTeam() == CharacterTeam::Blue ? CharacterTeam::Red : CharacterTeam::Blue;
    }
    // Qualified because the method hides the enum of the same name inside the class.
    static Dunvark::GameMode GameMode() { return CurGameBattleConfigData.GameMode; }
    static int MapId() { return CurGameBattleConfigData.MapId; }
    static bool HasVehicle() { return CurGameBattleConfigData.HasVehicle; }
    static int GameDifficulty() { return CurGameBattleConfigData.Difficulty; }
    static int OccupyModeSoldierMaxTroops() { return CurGameBattleConfigData.SoldierMaxTroops; }
    static int OccupyModeTeamMaxSoldierCount() { return CurGameBattleConfigData.SoldierCountPerTeam; }
    static int OccupyModeTeamTankMaxCount() { return CurGameBattleConfigData.TankMaxCount; }
    static int OccupyModeTeamHeliMaxCount() { return CurGameBattleConfigData.HeliMaxCount; }

    // The running battle.
    static inline Ref<Node> PlayerGoRef;
    static inline Ref<Camera> PlayerMainCam;
    static inline Ref<Camera> OccupyModeOutScreenPointCam;  ///< the soldier's, or that of the vehicle he drives
    static inline Ref<IDriveVehicle> DetectPlayerCanDriveVehicle;
    static inline Ref<IDriveVehicle> CurPlayerDrivingVehicle;
    static inline bool IsPlayerDeployCountdownActive = false;
    static inline bool IsRayCheckHitEnemy = false;

    // Seconds, above 0 during a reload. Kept here so that leaving the vehicle does not cut one short.
    static inline float PlayerTankCannonReloadTimer = 0;
    static inline float PlayerTankMachineGunReloadTimer = 0;
    static inline float PlayerHeliAirReloadTimer = 0;

    // Tuning. Times are seconds.
    static constexpr Color BlueColor{61 / 255.0f, 172 / 255.0f, 1, 1};
    static constexpr Color RedColor{1, 0, 0, 1};
    static constexpr int SoldierAgentAvoidancePriority = 40;
    static constexpr int VehicleAgentAvoidancePriority = 10;
    static constexpr float SoldierRespawnDelay = 4;
    static constexpr float CheckRespawnVehicleInterval = 180;
    static constexpr int SoldierBasicMaxHP = 100;
    static constexpr int TankBasicMaxHP = 900;
    // Before any scaling, a tank with 900 hit points survives four of these hits (800) and falls
    // to the fifth.
    static constexpr int TankBasicDamage = 200;
    // Even at the 0.5 multiplier for non-vehicles this is 150, more than a soldier's basic 100 hit
    // points.
    static constexpr int VehicleDeadBoomDamage = 300;
    static constexpr float ExplosiveDamageMulToNonVehicle = 0.5f;
    static constexpr float ExplosiveDamageMulToVehicle = 1;
    // Unscaled, twelve hits bring down a basic helicopter: eleven make 385 of its 400 hit points.
    static constexpr int HelicopterBasicDamage = 35;
    static constexpr int HelicopterBasicMaxHP = 400;
    static constexpr float VehicleBasicReloadCannonTime = 4;
    static constexpr float VehicleBasicReloadGunTime = 3;
    static constexpr float PlayerHeliAirBaseReloadTime = 3;

    /// What a unit of the player's team takes from a hit.
    static int GetDamageByDifficulty(int damage, bool isPlayerSelfKill);
    /// At least 1.
    static int GetExplosiveDamageByTarget(int baseDamage, Ref<CharacterBase> target, bool reduceDamageToNonVehicleOnly);
    static DamageType GetDamageType(WeaponType weaponType);
    static float GetAISoldierBulletSpreadMul();
    static float GetAISoldierFireIntervalMul();
    static int GetJitteredAvoidancePriority(int basePriority, int jitterHalfRange);
    /// A walkable point some way from `preferredWorld`, so that units with one goal spread out.
    static Vec3 SampleAiOccupyMoveDestination(Vec3 preferredWorld, AiNavUnitKind unitKind);

    // The reference itself is the flag, so whoever sets or clears it also switches this answer;
    // there is no second value to keep in step.
    static bool IsPlayerDrivingVehicle() { return static_cast<bool>(CurPlayerDrivingVehicle); }
    static bool IsDriveTank_Player();
    static bool IsDriveAirPlane_Player();
    static bool IsUseTargetVehicle_Player(Ref<Node> vehivleGo);

    static void AddUICamToCurMainRenderCam(Ref<Camera> cam);
};

}  // namespace Dunvark
