#pragma once

#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"

namespace Dunvark {

/// A machine pistol whose kick is played down, so that its sights stay usable in a burst.
class WeaponCZ75 : public WeaponBase {
public:
    void OnDisable() override;

private:
    void OtherAimAction() override;
};

}  // namespace Dunvark
