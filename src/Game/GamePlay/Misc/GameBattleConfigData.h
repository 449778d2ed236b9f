#pragma once

#include "Game/GamePlay/GameMode/GameMode.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

inline constexpr int EasyDifficulty = 0;
inline constexpr int NormalDifficulty = 1;
inline constexpr int HardDifficulty = 2;

/// The coming battle, as the main menu sets it up. Counts are for each team.
struct GameBattleConfigData {
    Dunvark::GameMode GameMode = GameMode::None;
    int MapId = 0;
    int Difficulty = NormalDifficulty;
    CharacterTeam PlayerChooseTeam = CharacterTeam::Blue;
    int SoldierMaxTroops = 0;
    int SoldierCountPerTeam = 0;  ///< in the field at once
    int TankMaxCount = 0;
    int HeliMaxCount = 0;
    bool HasVehicle = true;

    void Reset() { *this = {.Difficulty = EasyDifficulty, .PlayerChooseTeam = CharacterTeam::White}; }
};

}  // namespace Dunvark
