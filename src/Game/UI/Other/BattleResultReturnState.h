#pragma once

#include <optional>
#include <utility>

namespace Dunvark {

enum class BattleResultReturnProgressKind { LevelIncrease, StarIncrease };

/// A rise earned in a battle. The pair that its kind does not use is 0.
struct BattleResultReturnProgress {
    BattleResultReturnProgressKind Kind = BattleResultReturnProgressKind::LevelIncrease;
    int OldLevel = 0;
    int NewLevel = 0;
    int OldStars = 0;
    int NewStars = 0;
};

/// Carries the latest rise from the result screen to the next main menu, across the scene change.
class BattleResultReturnState {
public:
    /// These two record nothing but a rise.
    static void SetPendingLevelUp(int oldLevel, int newLevel) {
        if (oldLevel < newLevel) pending = {BattleResultReturnProgressKind::LevelIncrease, oldLevel, newLevel, 0, 0};
    }
    static void SetPendingStarUp(int oldStars, int newStars) {
        if (oldStars < newStars) pending = {BattleResultReturnProgressKind::StarIncrease, 0, 0, oldStars, newStars};
    }

    /// Hands the record out once. Without one, `progress` is all zeros.
    static bool TryConsumePendingProgress(BattleResultReturnProgress& progress) {
        progress = pending.value_or(BattleResultReturnProgress{});
        return std::exchange(pending, std::nullopt).has_value();
    }

private:
    static inline std::optional<BattleResultReturnProgress> pending;
};

}  // namespace Dunvark
