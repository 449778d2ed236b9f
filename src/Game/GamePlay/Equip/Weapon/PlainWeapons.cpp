/*
 * Declares ten empty subclasses of WeaponBase and registers each as a component, so that every one
 * has a type of its own while its behaviour is all inherited.
 */
#include "Engine/Scene/ComponentType.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"

namespace Dunvark {

// The weapons that differ only in their data. Templates name them; no code does.
class WeaponAK105 : public WeaponBase {};
class WeaponDesertEagle : public WeaponBase {};
class WeaponGlock : public WeaponBase {};
class WeaponKriss : public WeaponBase {};
class WeaponM4 : public WeaponBase {};
class WeaponM82A1 : public WeaponBase {};
class WeaponMK14 : public WeaponBase {};
class WeaponP90 : public WeaponBase {};
class WeaponSAF : public WeaponBase {};
class WeaponSIG555 : public WeaponBase {};

// A class needs its line here as well as its declaration; a weapon that needs code of its own
// overrides WeaponBase's methods instead.
REGISTER_COMPONENT(WeaponAK105);
REGISTER_COMPONENT(WeaponDesertEagle);
REGISTER_COMPONENT(WeaponGlock);
REGISTER_COMPONENT(WeaponKriss);
REGISTER_COMPONENT(WeaponM4);
REGISTER_COMPONENT(WeaponM82A1);
REGISTER_COMPONENT(WeaponMK14);
REGISTER_COMPONENT(WeaponP90);
REGISTER_COMPONENT(WeaponSAF);
REGISTER_COMPONENT(WeaponSIG555);

}  // namespace Dunvark
