/*
 * Lists the kinds of weapon, fire mode, loadout slot and sight that the weapon code chooses by.
 * Each enum is followed by an ENUM_NAMES line that repeats its enumerators in the same order, so a
 * new value goes into both.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

enum class WeaponType { Meelee, HandGun, SubmachineGun, ShotGun, AssaultRifle, SniperRifle, MachineGun, Launcher };
ENUM_NAMES(WeaponType, Meelee, HandGun, SubmachineGun, ShotGun, AssaultRifle, SniperRifle, MachineGun, Launcher);

/// Triple fires like Single.
enum class FireMode { Single, Triple, Auto };
ENUM_NAMES(FireMode, Single, Triple, Auto);

/// The slots of the loadout.
enum class WeaponIndexType { None, MainWeapon, AssistWeapon, ExplosiveWeapon, SpecialWeapon };
ENUM_NAMES(WeaponIndexType, None, MainWeapon, AssistWeapon, ExplosiveWeapon, SpecialWeapon);

enum class AimSightType { IronSight, ReddotSquare, ReddotCircle, ReddotHolo, Acog_x2, Sniper_x6 };
ENUM_NAMES(AimSightType, IronSight, ReddotSquare, ReddotCircle, ReddotHolo, Acog_x2, Sniper_x6);

}  // namespace Dunvark
