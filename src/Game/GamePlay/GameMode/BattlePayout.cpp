/*
 * Adds a battle's rewards and card bonuses to the player's save. The constructor fixes the bonuses
 * from the cards held at that moment, so each later payment uses the same amounts, even when the
 * cards are gone. GiveRewards pays everything in one change of the save, and GiveDoubleRewards
 * runs it once more.
 */
#include "Game/GamePlay/GameMode/BattlePayout.h"

#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr float PaymentVolume = 0.75f;

/// A card adds half.
std::optional<int> CardBonus(int reward, bool isUsed, int cardsHeld) {
    // Whole numbers drop the fraction, so a reward of 25 gives 12. An empty result means that no
    // card is in use, which differs from a bonus of 0: only a present bonus takes a card.
    return isUsed && cardsHeld > 0 ? std::optional(reward / 2) : std::nullopt;
}

}  // namespace

BattlePayout::BattlePayout(const BattleRewards& rewards, const PlayerSaveData& player)
    : rewards_(rewards),
      bonuses_{.expCardAddExp = CardBonus(rewards.rewardExp, player.UseAddExpCard, player.ExpAddCard),
               .goldCardAddGold = CardBonus(rewards.rewardGold, player.UseAddGoldCard, player.GoldAddCard),
               .gemCardAddGem = CardBonus(rewards.rewardGem, player.UseAddGemCard, player.GemAddCard)} {}

bool BattlePayout::GiveRewards() {
    const auto pay = [this](int& amount, int& cards, int reward, std::optional<int> bonus) {
        SaveHelper::AddAmount(amount, reward + bonus.value_or(0));
        // A later payment still adds the bonus but takes no second card.
        if (bonus && !areCardsSpent_) SaveHelper::AddAmount(cards, -1);
    };
    const bool isSaved = SaveHelper::ChangePlayerData([&](PlayerSaveData& player) {
        pay(player.PlayerExp, player.ExpAddCard, rewards_.rewardExp, bonuses_.expCardAddExp);
        pay(player.Gold, player.GoldAddCard, rewards_.rewardGold, bonuses_.goldCardAddGold);
        pay(player.Gem, player.GemAddCard, rewards_.rewardGem, bonuses_.gemCardAddGem);
    });
    if (!isSaved) {
        SoundMgr::Instance().PlayUISound("Alert");
        UIMgr::Instance().Toast("保存失败，奖励未能发放");
        return false;
    }
    // Set only after a successful save, so that a payment tried again after a failure still spends
    // the cards.
    areCardsSpent_ = true;
    // The sounds of a gold and a gem change, as each would make alone, and then the screen's own.
    SoundMgr::Instance().PlaySfx("GoldChange", SaveHelper::CurrencySoundVolume);
    SoundMgr::Instance().PlaySfx("GemChange", SaveHelper::CurrencySoundVolume);
    SoundMgr::Instance().PlayUISound("GemChange", PaymentVolume);
    SoundMgr::Instance().PlayUISound("GoldChange", PaymentVolume);
    return true;
}

// The flag takes the result of the payment, so a failed one can be tried again.
bool BattlePayout::GiveDoubleRewards() {
    if (isDoubled_) return false;
    isDoubled_ = GiveRewards();
    return isDoubled_;
}

}  // namespace Dunvark
