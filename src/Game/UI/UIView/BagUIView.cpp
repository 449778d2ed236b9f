/*
 * Hands the bag screen and every field of BagUIView to BindTool in one call.
 */
#include "Game/UI/UIView/BagUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

void BagUIView::Bind(const Node& screen) {
    // The order here has to match the template's bind list, so a new widget goes in at the same
    // place in both.
    BindTool::Bind(screen, btnLastWeapon, btnNextWeapon, btnClose, btnUnEquip, btnEquip, btnBuy, rectCostBg, tmpPrice,
                   imgWeaponGodIcon, imgWeaponGemIcon, tddWeaponType, tgSightType, tgSkinType, rectShopItemCell,
                   srAttachmentAndSkin, rectContent, tmpShopItemName, tmpEmptyList);
}

}  // namespace Dunvark
