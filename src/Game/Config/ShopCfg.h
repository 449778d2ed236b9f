#pragma once

#include "Game/Config/ConfigBase.h"

namespace Dunvark {

/// A weapon, skin or sight that the shop sells.
struct ShopCfg : ConfigBase {
    enum CostTypes { CostGold, CostGem };
    enum class Purse { Gold, Gem, None };
    enum ShopTypes { Weapon, Skin, AimSight };

    int ID = 0;
    std::string UName;     ///< the item's key in assets and saves
    std::string DescName;  ///< shown to the player
    int Price = 0;         ///< 0: owned by everyone
    int CostType = 0;      ///< one of CostTypes
    int ShopType = 0;      ///< one of ShopTypes
    std::string Desc;

    void InitConfig(std::string_view line) override;
    /// What pays for the item: a weapon of another cost type takes gems, a skin or sight nothing.
    Purse PaidFrom() const;
};

}  // namespace Dunvark
