#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Button;
class Node;
class Slider;
class Toggle;

/// The settings screen's widgets, in the order of its template's bind list.
struct SettingUIView {
    void Bind(const Node& screen);

    Ref<Node> rectNormalSettingBg;
    Ref<Button> btnClose;
    Ref<Slider> slMaxFps;
    Ref<Slider> slRenderScale;
    Ref<Toggle> tgQualityLow;
    Ref<Toggle> tgQualityMid;
    Ref<Toggle> tgQualityHigh;
    Ref<Toggle> tgSimpleCn;
    Ref<Toggle> tgEng;
    Ref<Button> btnLogout;
    Ref<Button> btnHelp;
    Ref<Button> btnSensitivitySetting;
    Ref<Node> rectSensitivityNode;
    Ref<Button> btnCloseSensitivityNode;
    Ref<Button> btnResetSensitivity;
    Ref<Node> rectGuideNode;
};

}  // namespace Dunvark
