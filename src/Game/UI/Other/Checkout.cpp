#include "Game/UI/Other/Checkout.h"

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

bool CostsGold(const ShopCfg& item) { return item.CostType == ShopCfg::CostGold; }

}  // namespace

std::string_view CurrencyName(const ShopCfg& item) { return CostsGold(item) ? "金币" : "宝石"; }

void ShowPrice(const ShopCfg& item, Ref<Text> price, Ref<Image> goldMark, Ref<Image> gemMark) {
    price->text = std::to_string(item.Price);
    ToolKit::SetActive(goldMark, CostsGold(item));
    ToolKit::SetActive(gemMark, !CostsGold(item));
}

bool Buy(const ShopCfg& item, const std::string& weaponName) {
    const int balance = CostsGold(item) ? SaveHelper::GetPlayerGold() : SaveHelper::GetPlayerGem();
    if (balance < item.Price) {
        Refuse(fmt::format("{}不足", CurrencyName(item)));
        return false;
    }
    if (!SaveHelper::BuyItem(item, weaponName)) {
        Refuse("保存失败，购买未完成");
        return false;
    }
    SoundMgr::Instance().PlaySfx(CostsGold(item) ? "GoldChange" : "GemChange", SaveHelper::CurrencySoundVolume);
    SoundMgr::Instance().PlayUISound("GoldChange");
    return true;
}

void Refuse(std::string_view reason) {
    UIMgr::Instance().Toast(reason);
    SoundMgr::Instance().PlayUISound("Alert", AlertVolume);
}

}  // namespace Dunvark::Checkout
