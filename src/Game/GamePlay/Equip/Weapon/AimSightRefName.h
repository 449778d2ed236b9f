#pragma once

#include <string_view>

#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"

namespace Dunvark {

/// A sight's name: that of its node on a weapon, of its shop row and in the save file.
class AimSightRefName {
public:
    /// Empty for a value that is no sight.
    static std::string_view GetAimSightRefName(AimSightType type);
    /// The iron sight for an unknown name.
    static AimSightType GetAimSightTypeByName(std::string_view name);
};

}  // namespace Dunvark
