/*
 * Offers currency and booster cards in two ways. The advert offers pass a grant function to
 * OfferForAdvert, which runs it in the advert's callback and announces the reward only if it was
 * saved. The card packs go through BuyPack, which checks the gems and then changes cards and gems
 * in one save. The offers keep no state in the screen, which only binds its view and connects the
 * buttons.
 */
#include "Game/UI/UICtl/CurrencyMarketUI.h"

#include <fmt/format.h>

#include "Engine/Widgets/Button.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/Checkout.h"

namespace Dunvark {
namespace {

constexpr int AdvertGold = 5000;
constexpr int AdvertGems = 500;
constexpr int CardsInPack = 5;
constexpr int PackPriceInGems = 350;
constexpr float SoundVolume = 0.75f;
constexpr std::string_view SaveFailure = "保存失败，请重试";

void Announce(std::string_view message, std::string_view sound) {
    UIMgr::Instance().Toast(message);
    SoundMgr::Instance().PlayUISound(sound, SoundVolume);
}

/// `grant` tells whether the reward was saved.
void OfferForAdvert(bool (*grant)(), std::string message, std::string_view sound) {
    // The message is moved into the callback, but `sound` stays a view, so its text must last
    // until the advert ends. The callers pass string literals, which do.
    ADSdkMgr::Instance().ShowVideoAd([grant, message = std::move(message), sound] {
        if (!grant()) return Checkout::Refuse(SaveFailure);
        Announce(message, sound);
    });
}

void BuyPack(int PlayerSaveData::*cards, std::string_view cardName) {
    // Exactly 350 gems are enough and leave 0; with 349 the purchase is refused and nothing is
    // changed.
    if (SaveHelper::GetPlayerGem() < PackPriceInGems) return Checkout::Refuse("宝石不足");
    // `cards` selects the field to raise, so one function serves both kinds of card. Count and
    // price change in the same call, whose single result covers both.
    const bool saved = SaveHelper::ChangePlayerData([cards](PlayerSaveData& data) {
        SaveHelper::AddAmount(data.*cards, CardsInPack);
        data.Gem -= PackPriceInGems;
    });
    if (!saved) return Checkout::Refuse(SaveFailure);
    SoundMgr::Instance().PlaySfx("GemChange", SaveHelper::CurrencySoundVolume);
    UIMgr::Instance().Toast(fmt::format("{} +{}", cardName, CardsInPack));
    Announce(fmt::format("宝石 -{}", PackPriceInGems), "GoldChange");
}

}  // namespace

REGISTER_COMPONENT(CurrencyMarketUI);

void CurrencyMarketUI::OnOpen(const std::any&) {
    view_.Bind(GetNode());
    ToolKit::AddListener(view_.btnClose, *this, [this] { Close(); });
    ToolKit::AddListener(view_.btnAdGold, *this, OnClickAdGold);
    ToolKit::AddListener(view_.btnAdGem, *this, OnClickAdGem);
    ToolKit::AddListener(view_.btnAdGemCard, *this, OnClickAdGemCard);
    // This button and the next spend gems; neither shows an advert.
    ToolKit::AddListener(view_.btnAdGoldCard, *this, OnClickGoldCard);
    ToolKit::AddListener(view_.btnAdExpCard, *this, OnClickExpCard);
}

void CurrencyMarketUI::OnClickAdGold() {
    // The lambda must capture nothing, or it would not convert to the plain function pointer that
    // OfferForAdvert takes.
    OfferForAdvert([] { return SaveHelper::ChangePlayerGold(AdvertGold, true); }, fmt::format("金币 +{}", AdvertGold),
                   "GoldChange");
}

void CurrencyMarketUI::OnClickAdGem() {
    OfferForAdvert([] { return SaveHelper::ChangePlayerGem(AdvertGems, true); }, fmt::format("宝石 +{}", AdvertGems),
                   "GemChange");
}

void CurrencyMarketUI::OnClickAdGemCard() {
    OfferForAdvert([] { return SaveHelper::ChangePlayerGemAddCard(CardsInPack); },
                   fmt::format("宝石加成卡 +{}", CardsInPack), "GemChange");
}

void CurrencyMarketUI::OnClickGoldCard() { BuyPack(&PlayerSaveData::GoldAddCard, "金币加成卡"); }

void CurrencyMarketUI::OnClickExpCard() { BuyPack(&PlayerSaveData::ExpAddCard, "经验加成卡"); }

}  // namespace Dunvark
