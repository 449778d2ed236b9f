/*
 * Copies the saved gold and gem counts into two labels, when the node is enabled and again on each
 * currency event. Both buttons open the same market window, because the gem handler in the header
 * forwards to the gold one.
 */
#include "Game/UI/Other/CurrencyNode.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

REGISTER_COMPONENT(CurrencyNode);

void CurrencyNode::DeclareFields(Fields& fields) {
    FIELD(GoldCount);
    FIELD(GemCount);
    FIELD(btnBuyGold);
    FIELD(btnBuyGem);
}

void CurrencyNode::OnCreate() {
    // Listening lasts from creation to destruction, so a disabled node still has its labels
    // rewritten.
    listeners_.Add(EventCode::OnCurrencyChange, this, &CurrencyNode::UpdateCurrency);
    ToolKit::AddListener(btnBuyGold, *this, [this] { OnClickBuyGold(); });
    ToolKit::AddListener(btnBuyGem, *this, [this] { OnClickBuyGem(); });
}

void CurrencyNode::UpdateCurrency() {
    UIBase::SetText(GoldCount, std::to_string(SaveHelper::GetPlayerGold()));
    UIBase::SetText(GemCount, std::to_string(SaveHelper::GetPlayerGem()));
}

void CurrencyNode::OnClickBuyGold() { UIMgr::Instance().OpenUI("CurrencyMarketUI"); }

}  // namespace Dunvark
