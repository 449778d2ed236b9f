/*
 * Fills one text's key and its two translations from a line of three cells.
 */
#include "Game/Config/TransCodeCfg.h"

namespace Dunvark {

void TransCodeCfg::InitConfig(std::string_view line) {
    if (line.empty()) return;
    const std::vector<std::string> cells = ReadCells(line, 3);
    KeyStr = cells[0];
    SimpleChineseStr = cells[1];
    EnglishStr = cells[2];
}

}  // namespace Dunvark
