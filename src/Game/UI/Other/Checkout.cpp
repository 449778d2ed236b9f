/*
 * Takes a purchase from the balance check through the save to its sounds, and shows prices in the
 * matching currency. Buy stops at the first step that fails, and both failures go through Refuse,
 * so the player gets a reason and an alert instead of the success sound.
 */
#include "Game/UI/Other/Checkout.h"

#include <limits>

#include <fmt/format.h>

#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Game/Config/ShopCfg.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark::Checkout {
namespace {

constexpr float AlertVolume = 0.75f;

bool CostsGold(const ShopCfg& item) { return item.PaidFrom() == ShopCfg::Purse::Gold; }

int Balance(ShopCfg::Purse purse) {
    switch (purse) {
        case ShopCfg::Purse::Gold: return SaveHelper::GetPlayerGold();
        case ShopCfg::Purse::Gem: return SaveHelper::GetPlayerGem();
        // An item that draws on neither purse is never short of funds.
        default: return std::numeric_limits<int>::max();
    }
}

}  // namespace

std::string_view CurrencyName(const ShopCfg& item) { return CostsGold(item) ? "金币" : "宝石"; }

void ShowPrice(const ShopCfg& item, Ref<Text> price, Ref<Image> goldMark, Ref<Image> gemMark) {
    price->text = std::to_string(item.Price);
    // Each mark is set on its own, so an item of another cost type shows neither.
    ToolKit::SetActive(goldMark, item.CostType == ShopCfg::CostGold);
    ToolKit::SetActive(gemMark, item.CostType == ShopCfg::CostGem);
}

bool Buy(const ShopCfg& item, const std::string& weaponName) {
    const ShopCfg::Purse purse = item.PaidFrom();
    // An exact balance is enough: 100 gold buys an item priced at 100.
    if (Balance(purse) < item.Price) {
        Refuse(fmt::format("{}不足", CurrencyName(item)));
        return false;
    }
    // The purchase counts only once this succeeds, so no success sound may come before it.
    if (!SaveHelper::BuyItem(item, weaponName)) {
        Refuse("保存失败，购买未完成");
        return false;
    }
    if (purse != ShopCfg::Purse::None) {
        SoundMgr::Instance().PlaySfx(CostsGold(item) ? "GoldChange" : "GemChange", SaveHelper::CurrencySoundVolume);
    }
    SoundMgr::Instance().PlayUISound("GoldChange");
    return true;
}

void Refuse(std::string_view reason) {
    UIMgr::Instance().Toast(reason);
    SoundMgr::Instance().PlayUISound("Alert", AlertVolume);
}

}  // namespace Dunvark::Checkout
