/*
 * Gives menu code one plain struct through which to reach the widgets of its screen. An instance
 * starts unbound; Bind takes the screen's node and fills the fields, and the code that owns the
 * view then works with them directly. The struct holds references and no behaviour beyond that, so
 * reactions to buttons, toggles and sliders belong to its users.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

// Forward declarations are enough for the Ref fields. Code that calls a widget's members has to
// include that widget's own header.
class Button;
class Dropdown;
class Image;
class Node;
class Rect;
class Slider;
class Text;
class Toggle;

/// The main menu's widgets, in the order of its template's bind list.
struct MenuUIView {
    // Takes the root node of the screen and fills the fields below in their order of declaration.
    void Bind(const Node& screen);

    // The main menu.
    Ref<Rect> rectCurrencyNode;
    Ref<Rect> rectHeadInfo;
    Ref<Rect> rectStarterBox;
    Ref<Rect> rectBottomLeft;
    Ref<Button> btnSetting;
    Ref<Button> btnCurrencyMarket;
    Ref<Button> btnShop;
    Ref<Button> btnBag;
    Ref<Button> btnLevelRewards;
    Ref<Rect> rectBottomRight;
    Ref<Button> btnStart;
    Ref<Rect> rectTopRightTop;
    Ref<Button> btnStarterRewardBox;

    // The shop.
    Ref<Image> imgShopBg;
    Ref<Button> btnLastWeapon;
    Ref<Button> btnNextWeapon;
    Ref<Button> btnCloseShopPanel;
    Ref<Text> tmpHasBuyWeapon;
    Ref<Button> btnBuyWeapon;
    Ref<Text> tmpPrice;
    Ref<Image> imgWeaponGodIcon;
    Ref<Image> imgWeaponGemIcon;
    Ref<Dropdown> tddWeaponType;
    Ref<Rect> rectWeaponInfo;
    Ref<Text> tmpWeaponName;
    Ref<Text> tmpWeaponDmg;
    Ref<Text> tmpFireRate;
    Ref<Text> tmpWeaponMag;
    Ref<Text> tmpVerRecoil;
    Ref<Text> tmpHorRecoil;

    // Mode and map.
    Ref<Image> imgSelectModeAndMapBg;
    Ref<Rect> rectToBattleBg;
    Ref<Button> btnWeaponSelect;
    Ref<Button> btnToBattle;
    Ref<Rect> rectModeMapDetailBg;
    Ref<Rect> rectModeSelectBg;
    Ref<Button> btnCloseModeBg;
    Ref<Rect> rectModeTgsBg;
    Ref<Rect> rectModeBtnContent;
    Ref<Toggle> tgOccupyMode;
    Ref<Toggle> tgTDM;
    Ref<Toggle> tgZombie;
    Ref<Rect> rectMapTgsBg;
    Ref<Toggle> tgMapCell;
    Ref<Rect> rectMapsContent;

    // The battle's rules.
    Ref<Rect> rectGameConfigBg;
    Ref<Rect> rectParamsContent;
    Ref<Rect> rectCfgPlayerTeam;
    // Team, difficulty and vehicles are each a set of separate toggles. Nothing in this struct
    // makes one choice exclude the others.
    Ref<Toggle> tgCfg_BlueTeam;
    Ref<Toggle> tgCfg_RedTeam;
    Ref<Rect> rectCfgDifficulty;
    Ref<Toggle> tgCfg_Easy;
    Ref<Toggle> tgCfg_Normal;
    Ref<Toggle> tgCfg_Hard;
    Ref<Rect> rectCfgHasViehicle;
    Ref<Toggle> tgCfg_HasVehicle;
    Ref<Toggle> tgCfg_NoVehicle;
    Ref<Rect> rectCfgTankCount;
    // Each of the four counts is a rect, a slider and a text. Nothing in this struct copies a
    // slider's value to its text.
    Ref<Slider> slTankCount;
    Ref<Text> tmpTankCount;
    Ref<Rect> rectCfgHeliCount;
    Ref<Slider> slHeliCount;
    Ref<Text> tmpHeliCount;
    Ref<Rect> rectCfgTeamMaxSoldierCount;
    Ref<Slider> slTeamMaxSoldierCount;
    Ref<Text> tmpTeamMaxSoldierCount;
    Ref<Rect> rectCfgTotalSoldierCount;
    Ref<Slider> slTotalSoldierCount;
    Ref<Text> tmpTotalSoldierCount;

    // Booster cards.
    Ref<Rect> rectCardsBg;
    Ref<Text> tmpAddGemCount;
    Ref<Toggle> tgUseAddGem;
    Ref<Text> tmpAddGoldCount;
    Ref<Toggle> tgUseAddGold;
    Ref<Text> tmpAddExpCount;
    Ref<Toggle> tgUseAddExp;

    // The loadout.
    Ref<Rect> rectWeaponAndVehicleSelectRoot;
    Ref<Button> btnCloseWeaponSelectRoot;

    // The starter gift.
    Ref<Image> imgStarterRewardBox;
    Ref<Button> btnClaimAdStarterReward;
    Ref<Button> btnCancelStarterReward;
};

}  // namespace Dunvark
