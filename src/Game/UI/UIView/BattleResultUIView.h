/*
 * Holds the typed references to the result screen's widgets, which Bind fills from its node.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Button;
class Image;
class Node;
class Rect;
class Text;

/// The result screen's widgets, in the order of its template's bind list.
struct BattleResultUIView {
    void Bind(const Node& screen);

    Ref<Rect> rectBg;
    Ref<Image> imgWinBg;
    Ref<Image> imgLoseBg;
    Ref<Image> imgAvgBg;
    Ref<Text> tmpHardMul;
    Ref<Rect> rectContent;
    Ref<Text> tmpKillCount;
    Ref<Text> tmpDeadCount;
    // The vehicle and occupy counts each have a Rect before their Text, unlike the kill and death
    // counts above.
    Ref<Rect> rectKillVehicleCount;
    Ref<Text> tmpKillVehicleCount;
    Ref<Rect> rectOccupyCount;
    Ref<Text> tmpOccupyCount;
    Ref<Text> tmpGetExp;
    Ref<Text> tmpGetCoin;
    Ref<Text> tmpGetGem;
    Ref<Rect> rectCardsBg;
    // The card texts run exp, gold, gem, in step with exp, coin, gem above.
    Ref<Text> tmpExpCardExtraAdd;
    Ref<Text> tmpGoldCardExtraAdd;
    Ref<Text> tmpGemCardExtraAdd;
    Ref<Button> btnBackMenu;
    Ref<Button> btnDoubleRewards;
    Ref<Rect> rectBattleEndCam;
};

}  // namespace Dunvark
