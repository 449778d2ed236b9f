/*
 * Fills one shop item from a line of seven cells taken by position, and derives from its two type
 * numbers what pays for it.
 */
#include "Game/Config/ShopCfg.h"

namespace Dunvark {

void ShopCfg::InitConfig(std::string_view line) {
    if (line.empty()) return;
    const std::vector<std::string> cells = ReadCells(line, 7);
    ID = ParseInt(cells[0]);
    UName = cells[1];
    DescName = cells[2];
    Price = ParseInt(cells[3]);
    CostType = ParseInt(cells[4]);
    ShopType = ParseInt(cells[5]);
    Desc = cells[6];
}

ShopCfg::Purse ShopCfg::PaidFrom() const {
    if (CostType == CostGold) return Purse::Gold;
    // A CostType of 2 gives Gem for a weapon but None for a skin.
    return CostType == CostGem || ShopType == Weapon ? Purse::Gem : Purse::None;
}

}  // namespace Dunvark
