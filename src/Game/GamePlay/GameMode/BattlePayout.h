#pragma once

#include <optional>

#include "Game/GamePlay/GameMode/BattleRewards.h"

namespace Dunvark {

struct PlayerSaveData;

/// Pays one battle's rewards and booster bonuses: once, and once more for an advert. A payment is one save; when that
/// fails, the player is told and nothing has changed.
class BattlePayout {
public:
    /// Each is there when a card of its kind is in use.
    struct CardBonuses {
        std::optional<int> expCardAddExp;
        std::optional<int> goldCardAddGold;
        std::optional<int> gemCardAddGem;
    };

    BattlePayout(const BattleRewards& rewards, const PlayerSaveData& player);

    const BattleRewards& Rewards() const { return rewards_; }
    const CardBonuses& Bonuses() const { return bonuses_; }

    /// The first payment that is saved spends the cards.
    bool GiveRewards();
    /// False when it has been given already.
    bool GiveDoubleRewards();

private:
    BattleRewards rewards_;
    CardBonuses bonuses_;
    bool areCardsSpent_ = false;
    bool isDoubled_ = false;
};

}  // namespace Dunvark
