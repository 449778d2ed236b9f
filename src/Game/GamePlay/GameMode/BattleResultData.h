#pragma once

#include <string>

namespace Dunvark {

/// A finished battle, from the player's side.
struct BattleResultData {
    static constexpr const char* Draw = "0";
    static constexpr const char* Victory = "1";
    static constexpr const char* Defeat = "2";

    std::string ResultStr;
    int KillCount = 0;
    int DeadCount = 0;
    int TotalScore = 0;
    int DestroyVehicleCount = 0;  ///< occupation only
    int OccupyPointCount = 0;     ///< occupation only
};

}  // namespace Dunvark
