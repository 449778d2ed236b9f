/*
 * Fills the currency market's references from its node; the argument order follows the template's
 * bind list, not the widget types.
 */
#include "Game/UI/UIView/CurrencyMarketUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/ScrollView.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

void CurrencyMarketUIView::Bind(const Node& screen) {
    BindTool::Bind(screen, rectBg, btnClose, srItems, rectContent, btnAdGold, btnAdGem, btnAdGemCard, btnAdGoldCard,
                   btnAdExpCard);
}

}  // namespace Dunvark
