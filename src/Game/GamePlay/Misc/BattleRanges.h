#pragma once

#include "Game/GamePlay/GameMode/GameMode.h"

namespace Dunvark {

/// What the battle setup offers for one count. Counts are for each team.
struct CountRange {
    int min;
    int max;
    int usual;
};

struct TeamRanges {
    CountRange soldiers;  ///< in the field at once
    CountRange troops;
};

inline constexpr CountRange TankRange{0, 4, 2};
inline constexpr CountRange HeliRange{0, 4, 2};

constexpr TeamRanges TeamRangesOf(GameMode mode) {
    if (mode == GameMode::OccupyMode) return {.soldiers = {16, 50, 16}, .troops = {500, 2000, 1000}};
    return {.soldiers = {8, 32, 8}, .troops = {50, 250, 150}};
}

}  // namespace Dunvark
