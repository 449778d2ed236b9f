#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class AnimationController;
class ParticleSystem;
struct WeaponPropertySObj;

/// Ties a weapon's model to its data, for whoever holds it.
class WeaponDataBinder : public Component {
public:
    Ref<Node> muzzleBulletPosTrans;
    Ref<Node> scopeTrans;
    Ref<Node> aimIkAimTrans;
    Ref<ParticleSystem> muzzleFlashFx;
    AssetRef<WeaponPropertySObj> weaponProperty;
    AssetRef<AnimationController> runtimeArmAnmtCtler;

    void DeclareFields(Fields& fields) override;
};

}  // namespace Dunvark
