/*
 * Offers the starter gift until the save says it was taken. RefreshStaterBoxUI wires the buttons,
 * the claim button hands PayGift to the video advert, and PayGift adds the gift to the save and
 * refreshes whichever menu is then open.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/Checkout.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

// The template UI/Menu/Gift shows these amounts.
constexpr int GiftGems = 350;
constexpr int GiftGold = 3500;
constexpr int GiftCardsOfEachKind = 1;
constexpr float GiftSoundVolume = 0.7f;

void AddGift(PlayerSaveData& data) {
    // The mark and the amounts belong to one change, so that neither is saved without the other.
    data.HasBuyStarterGift = 1;
    SaveHelper::AddAmount(data.Gem, GiftGems);
    SaveHelper::AddAmount(data.Gold, GiftGold);
    for (int* cards : {&data.GemAddCard, &data.GoldAddCard, &data.ExpAddCard}) {
        SaveHelper::AddAmount(*cards, GiftCardsOfEachKind);
    }
}

/// The advert may outlast the menu that asked for it, so this looks for the menu that is open now.
void PayGift() {
    // Checked again here, as the gift may have been taken since the advert was asked for.
    if (SaveHelper::GetPlayerHasBuyStarterGift() != 0) return;
    if (!SaveHelper::ChangePlayerData(AddGift)) return Checkout::Refuse("保存失败，礼包未领取");
    for (const char* sound : {"GemChange", "GoldChange"}) SoundMgr::Instance().PlaySfx(sound, GiftSoundVolume);
    // No menu may be open by now, and the gift is paid all the same.
    if (const Ref<MenuUI> menu = UIMgr::Instance().GetUIBase<MenuUI>()) menu->RefreshStaterBoxUI();
    UIMgr::Instance().Toast("已领取新手礼包");
}

}  // namespace

void MenuUI::RefreshStaterBoxUI() {
    const bool isOffered = SaveHelper::GetPlayerHasBuyStarterGift() == 0;
    const Ref<Image> panel = view_.imgStarterRewardBox;
    ToolKit::Deactivate(panel);
    ToolKit::SetActive(view_.btnStarterRewardBox, isOffered);
    if (!isOffered) return;

    // A further call while the gift is still offered comes through here again, so each button must
    // be left with one action.
    const auto onlyDo = [this](Ref<Button> button, std::function<void()> action) {
        ToolKit::AddListener(button, *this, std::move(action), true);
    };
    onlyDo(view_.btnStarterRewardBox, [panel] { ToolKit::Activate(panel); });
    onlyDo(view_.btnCancelStarterReward, [panel] { ToolKit::Deactivate(panel); });
    onlyDo(view_.btnClaimAdStarterReward, [] { ADSdkMgr::Instance().ShowVideoAd(PayGift); });
}

}  // namespace Dunvark
