#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Button;
class Node;
class ScrollView;

/// The market's widgets, in the order of its template's bind list.
struct CurrencyMarketUIView {
    void Bind(const Node& screen);

    Ref<Node> rectBg;
    Ref<Button> btnClose;
    Ref<ScrollView> srItems;
    Ref<Node> rectContent;
    Ref<Button> btnAdGold;
    Ref<Button> btnAdGem;
    Ref<Button> btnAdGemCard;
    Ref<Button> btnAdGoldCard;
    Ref<Button> btnAdExpCard;
};

}  // namespace Dunvark
