#pragma once

#include <string_view>

/// The ids of the Dispatcher's events, each with its argument types where it has any.
namespace Dunvark::EventCode {

#define EVENT(name) inline constexpr std::string_view name = #name

EVENT(OnPlayerCompleteOccupyPoint);
EVENT(OnPlayerDestroyHeli);
EVENT(OnPlayerDestroyTank);
EVENT(OnVehicleFixingShowHpBar);  ///< float share
EVENT(OnVehicleFixing);           ///< Ref<Node> vehicle
EVENT(OnCancelHook);
EVENT(OnPlayerInitFinished);
EVENT(OnGrenadeCountChange);  ///< int left
EVENT(OnThrowGrenadeSuccess);
EVENT(OnTryUseGrenade);
EVENT(OnTryUseSpecialWeapon);
EVENT(OnWeaponAnimationPlay);   ///< WeaponAnimationType, Ref<Node> weapon
EVENT(OnSetVehicleHpDirectly);  ///< float share, VehicleType
EVENT(OnHeliAirHpInfoChange);   ///< float share
EVENT(OnHeliAirAimStateChange);
EVENT(OnHeliAirCannonReload);
EVENT(OnHeliAirBulletInfoChange);  ///< int magazine, int reserve
EVENT(OnHeliAirFireStateChange);   ///< bool held
EVENT(OnHeliAirMaxHeightChange);   ///< float metres
EVENT(OnHeliAirSubHeight);
EVENT(OnHeliAirAddHeight);
EVENT(OnHeliAirForceValueChanged);       ///< float force
EVENT(OnHeliAirEngineForceDisplaySync);  ///< float force
EVENT(OnPlayerSoldierWeaponChange);      ///< WeaponIndexType, std::string weaponName
EVENT(OnMatchOver);
EVENT(OnPlayerKillByDriveVehicleExplosive);  ///< int killerId
EVENT(OnRefreshVehickeAimMark);              ///< bool aiming
EVENT(OnInputCtlUIOpened);
EVENT(OnTankHpInfoChange);  ///< float share
EVENT(OnTankBulletInfoChange);
EVENT(OnTankCannonBulletInfoChange);  ///< int magazine, int reserve
EVENT(OnTankGunBulletInfoChange);     ///< int magazine, int reserve
EVENT(OnTankHandReload);              ///< bool cannon
EVENT(OnTankAimStateChange);
EVENT(OnTankChangeFireMode);            ///< int: 0 cannon, 1 machine gun
EVENT(OnTankFire);                      ///< int: 0 gun released, 1 gun pressed, 2 cannon shot
EVENT(OnPlayerClickInOrOutVehicleBtn);  ///< bool enter
EVENT(OnVehicleDriveStateChange);       ///< bool driving
EVENT(OnPlayerSelfKill);
EVENT(OnPlayerDead);
EVENT(OnPlayerDeployCountdownActive);  ///< bool active
EVENT(OnPlayerRelive);                 ///< OccupyPointID
EVENT(OnPlayerChangeDeployPoint);      ///< OccupyPointID
EVENT(OnPlayerHpChange);               ///< float share
EVENT(OnPlayerBeHit);                  ///< Ref<Node> victim, int attackerId, Ref<Camera>
EVENT(OnOccupyModePointInitFinish);    ///< Ref<WaypointMarkerUI>, Ref<Rect> screenRoot, Ref<Node> topCell
EVENT(OnSoldierDead);                  ///< CharacterTeam, int id
EVENT(OnAISoldierRelive);              ///< std::map<int, CharacterTeam> of one id
EVENT(OnResetContinuouslyFireTimes);
EVENT(OnCurrencyChange);
EVENT(OnPlayerExpChange);
EVENT(OnDataSaved);
EVENT(OnChangeWeapon);  ///< int slot
EVENT(OnChangeWeaponCancelAim);
EVENT(OnSingleShotFire);
EVENT(OnTryReload);
EVENT(OnEnterReload);
EVENT(OnTryUseHook);
EVENT(OnSuccessUseHook);
EVENT(OnRunSlide);
EVENT(OnTryOpenChangeAttachmentUI);
EVENT(OnOpenChangeAttachmentUI);
EVENT(OnHideChangeAttachmentUI);
EVENT(OnWeaponInFireRecoilDelay);
EVENT(OnWeaponOutFireRecoilDelay);
EVENT(OnWeaponFire);  ///< Ref<WeaponBase>
EVENT(OnEnemyKilledByPlayer);
EVENT(OnEnemyVehicleDestroyedByPlayer);
EVENT(OnPlayerAddScore);  ///< int points
EVENT(OnEnemyHumanHeadshotKilledByPlayer);
EVENT(OnPlayerHitEnemy);
EVENT(OnWeaponInfoChange);  ///< Ref<WeaponBase>
EVENT(OnSetCurUseWeapon);   ///< Ref<WeaponBase>, bool inVehicle
EVENT(OnEnterAim);
EVENT(OnExitAim);

#undef EVENT

}  // namespace Dunvark::EventCode
