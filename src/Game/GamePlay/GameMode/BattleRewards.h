#pragma once

#include <string_view>

namespace Dunvark {

class Random;
struct BattleResultData;

/// How a difficulty scales what a battle pays.
struct RewardDifficulty {
    /// An unknown difficulty pays as the normal one, and has no name.
    static RewardDifficulty Of(int difficulty);

    float factor = 1;
    std::string_view name;
};

/// Gems for each deed, drawn anew for every battle.
struct GemRates {
    static GemRates Draw(Random& random);

    float perKill = 0;
    float perVehicle = 0;
    float perPoint = 0;
};

struct BattleRewards {
    /// What a battle pays before booster cards.
    static BattleRewards For(const BattleResultData& result, float difficultyFactor, const GemRates& gemRates);

    bool operator==(const BattleRewards&) const = default;

    int rewardExp = 0;
    int rewardGold = 0;
    int rewardGem = 0;
};

}  // namespace Dunvark
