/*
 * Shows the three booster cards and saves whether each is in use. One table row per card binds its
 * widgets to its save fields, so both directions run over the same rows: a tap goes through
 * SaveUse into the save, and OnDataSaved brings the save back through RefreshExtraAddCardUI.
 */
#include <fmt/format.h>

#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/Checkout.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

struct BoosterCard {
    std::string_view name;
    Ref<Toggle> MenuUIView::*toggle;
    Ref<Text> MenuUIView::*label;
    int PlayerSaveData::*count;
    bool PlayerSaveData::*isUsed;
    bool (*saveUse)(bool);
};

constexpr BoosterCard Cards[] = {
    {"宝石加成卡", &MenuUIView::tgUseAddGem, &MenuUIView::tmpAddGemCount, &PlayerSaveData::GemAddCard,
     &PlayerSaveData::UseAddGemCard, SaveHelper::SetUseAddGemCard},
    {"金币加成卡", &MenuUIView::tgUseAddGold, &MenuUIView::tmpAddGoldCount, &PlayerSaveData::GoldAddCard,
     &PlayerSaveData::UseAddGoldCard, SaveHelper::SetUseAddGoldCard},
    {"经验加成卡", &MenuUIView::tgUseAddExp, &MenuUIView::tmpAddExpCount, &PlayerSaveData::ExpAddCard,
     &PlayerSaveData::UseAddExpCard, SaveHelper::SetUseAddExpCard},
};

void SaveUse(const BoosterCard& card, Toggle& toggle, bool use) {
    if (card.saveUse(use)) return UIMgr::Instance().Toast(fmt::format("{}{}", use ? "使用" : "取消使用", card.name));
    // Puts the toggle back without raising onChanged, which would try to save again.
    toggle.SetOnSilently(!use);
    Checkout::Refuse("保存失败");
}

}  // namespace

void MenuUI::AddExtraAddCardTgEvent() {
    for (const BoosterCard& card : Cards) {
        const Ref<Toggle> toggle = view_.*card.toggle;
        // The card may be held by reference because Cards has static storage.
        toggle->onChanged.Connect(*this, [&card, toggle](bool use) { SaveUse(card, *toggle, use); });
    }
}

void MenuUI::AddExtraAddCardRefreshEvent() {
    listeners_.Add(EventCode::OnDataSaved, this, &MenuUI::RefreshExtraAddCardUI);
}

void MenuUI::RefreshExtraAddCardUI() {
    const PlayerSaveData data = SaveHelper::GetPlayerSaveData();
    // The toggles are set silently, as a raised change would save from within the handling of a
    // save.
    for (const BoosterCard& card : Cards) {
        (view_.*card.label)->text = std::to_string(data.*card.count);
        (view_.*card.toggle)->SetOnSilently(data.*card.isUsed);
    }
}

}  // namespace Dunvark
