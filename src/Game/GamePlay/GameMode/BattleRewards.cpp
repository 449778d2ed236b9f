/*
 * Turns the result of a battle into experience, gold and gems. The caller looks up the
 * difficulty's factor and draws the gem rates, then hands both to BattleRewards::For, which uses
 * no chance of its own: the same input gives the same rewards.
 */
#include "Game/GamePlay/GameMode/BattleRewards.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Random.h"
#include "Game/GamePlay/GameMode/BattleResultData.h"

namespace Dunvark {
namespace {

// The position is the difficulty number that Of receives.
constexpr std::array<RewardDifficulty, 3> Difficulties{{{0.75f, "简单"}, {1, "普通"}, {1.25f, "困难"}}};

// A feat is a vehicle destroyed or a point taken.
constexpr int GoldPerKill = 10;
constexpr int GoldPerFeat = 100;
constexpr float MinGemsPerKill = 1.25f;
constexpr float MaxGemsPerKill = 1.5f;
constexpr float MinGemsPerFeat = 5;
constexpr float MaxGemsPerFeat = 10;

/// Drops the fraction.
int Times(float factor, int count) { return static_cast<int>(factor * static_cast<float>(count)); }

}  // namespace

RewardDifficulty RewardDifficulty::Of(int difficulty) {
    // A negative number becomes a huge unsigned one, so a single comparison catches both ends of
    // the range.
    const auto index = static_cast<size_t>(difficulty);
    return index < Difficulties.size() ? Difficulties[index] : RewardDifficulty{};
}

GemRates GemRates::Draw(Random& random) {
    return {.perKill = random.Range(MinGemsPerKill, MaxGemsPerKill),
            .perVehicle = random.Range(MinGemsPerFeat, MaxGemsPerFeat),
            .perPoint = random.Range(MinGemsPerFeat, MaxGemsPerFeat)};
}

// Fractions are dropped for each kind of deed and again after the difficulty. Seven kills at a
// rate of 1.3 give 9 gems, which a factor of 1.25 turns into 11. For gold, 7 kills and 2 feats
// make 270, and 337 at that factor. A negative score pays no experience.
BattleRewards BattleRewards::For(const BattleResultData& result, float difficultyFactor, const GemRates& gemRates) {
    const int feats = result.DestroyVehicleCount + result.OccupyPointCount;
    const int gems = Times(gemRates.perVehicle, result.DestroyVehicleCount) +
                     Times(gemRates.perKill, result.KillCount) + Times(gemRates.perPoint, result.OccupyPointCount);
    return {.rewardExp = Times(difficultyFactor, std::max(0, result.TotalScore)),
            .rewardGold = Times(difficultyFactor, feats * GoldPerFeat + result.KillCount * GoldPerKill),
            .rewardGem = Times(difficultyFactor, gems)};
}

}  // namespace Dunvark
