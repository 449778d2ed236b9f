/*
 * Fills one battle map's record from a line of four cells taken by position; an empty line leaves
 * the defaults.
 */
#include "Game/Config/MapCfg.h"

namespace Dunvark {

void MapCfg::InitConfig(std::string_view line) {
    if (line.empty()) return;
    const std::vector<std::string> cells = ReadCells(line, 4);
    ID = ParseInt(cells[0]);
    SupportModes = GetIntArrayData(cells[1]);
    UName = cells[2];
    MapName = cells[3];
}

}  // namespace Dunvark
