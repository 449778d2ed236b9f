/*
 * Holds one typed reference per bound widget of the bag screen and a Bind that fills them from the
 * screen's node.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

// Declarations are enough for a Ref member; code that uses a widget through one needs that
// widget's header.
class Button;
class Dropdown;
class Image;
class Node;
class Rect;
class ScrollView;
class Text;
class Toggle;

/// The bag's widgets, in the order of its template's bind list.
struct BagUIView {
    void Bind(const Node& screen);

    Ref<Button> btnLastWeapon;
    Ref<Button> btnNextWeapon;
    Ref<Button> btnClose;
    Ref<Button> btnUnEquip;
    Ref<Button> btnEquip;
    Ref<Button> btnBuy;
    Ref<Rect> rectCostBg;
    Ref<Text> tmpPrice;
    Ref<Image> imgWeaponGodIcon;
    Ref<Image> imgWeaponGemIcon;
    Ref<Dropdown> tddWeaponType;
    Ref<Toggle> tgSightType;
    Ref<Toggle> tgSkinType;
    Ref<Rect> rectShopItemCell;
    Ref<ScrollView> srAttachmentAndSkin;
    Ref<Rect> rectContent;
    Ref<Text> tmpShopItemName;
    Ref<Text> tmpEmptyList;
};

}  // namespace Dunvark
