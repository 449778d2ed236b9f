/*
 * Connects the fields of the menu view to the widgets of a loaded screen. The work is a single
 * call that hands the screen and the fields to BindTool, so the view has no lookup code of its
 * own. The widget headers are included here because the view's header only forward-declares those
 * types.
 */
#include "Game/UI/UIView/MenuUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

// Run this before reading a field of the view, since nothing else in the struct fills them.
void MenuUIView::Bind(const Node& screen) {
    // The arguments stand in the order in which the fields are declared, which the header ties to
    // the template's bind list. When a widget is added, removed or moved, change the declaration,
    // this list and the template together.
    BindTool::Bind(
        screen, rectCurrencyNode, rectHeadInfo, rectStarterBox, rectBottomLeft, btnSetting, btnCurrencyMarket, btnShop,
        btnBag, btnLevelRewards, rectBottomRight, btnStart, rectTopRightTop, btnStarterRewardBox, imgShopBg,
        btnLastWeapon, btnNextWeapon, btnCloseShopPanel, tmpHasBuyWeapon, btnBuyWeapon, tmpPrice, imgWeaponGodIcon,
        imgWeaponGemIcon, tddWeaponType, rectWeaponInfo, tmpWeaponName, tmpWeaponDmg, tmpFireRate, tmpWeaponMag,
        tmpVerRecoil, tmpHorRecoil, imgSelectModeAndMapBg, rectToBattleBg, btnWeaponSelect, btnToBattle,
        rectModeMapDetailBg, rectModeSelectBg, btnCloseModeBg, rectModeTgsBg, rectModeBtnContent, tgOccupyMode, tgTDM,
        tgZombie, rectMapTgsBg, tgMapCell, rectMapsContent, rectGameConfigBg, rectParamsContent, rectCfgPlayerTeam,
        tgCfg_BlueTeam, tgCfg_RedTeam, rectCfgDifficulty, tgCfg_Easy, tgCfg_Normal, tgCfg_Hard, rectCfgHasViehicle,
        tgCfg_HasVehicle, tgCfg_NoVehicle, rectCfgTankCount, slTankCount, tmpTankCount, rectCfgHeliCount, slHeliCount,
        tmpHeliCount, rectCfgTeamMaxSoldierCount, slTeamMaxSoldierCount, tmpTeamMaxSoldierCount,
        rectCfgTotalSoldierCount, slTotalSoldierCount, tmpTotalSoldierCount, rectCardsBg, tmpAddGemCount, tgUseAddGem,
        tmpAddGoldCount, tgUseAddGold, tmpAddExpCount, tgUseAddExp, rectWeaponAndVehicleSelectRoot,
        btnCloseWeaponSelectRoot, imgStarterRewardBox, btnClaimAdStarterReward, btnCancelStarterReward);
}

}  // namespace Dunvark
