/*
 * Registers the references that are set on a weapon's model; WeaponBase::OnCreate copies the
 * muzzle, the flash, the properties and the arms' controller from here.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"

#include "Engine/Animation/AnimationController.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponDataBinder);

void WeaponDataBinder::DeclareFields(Fields& fields) {
    FIELD(muzzleBulletPosTrans);
    FIELD(scopeTrans);
    FIELD(aimIkAimTrans);
    FIELD(muzzleFlashFx);
    FIELD(weaponProperty);
    FIELD(runtimeArmAnmtCtler);
}

}  // namespace Dunvark
