/*
 * Fills the settings view from a loaded screen through one BindTool call, whose arguments keep the
 * declaration order of the fields, so that the two lists must change together.
 */
#include "Game/UI/UIView/SettingUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

void SettingUIView::Bind(const Node& screen) {
    BindTool::Bind(screen, rectNormalSettingBg, btnClose, slMaxFps, slRenderScale, tgQualityLow, tgQualityMid,
                   tgQualityHigh, tgSimpleCn, tgEng, btnLogout, btnHelp, btnSensitivitySetting, rectSensitivityNode,
                   btnCloseSensitivityNode, btnResetSensitivity, rectGuideNode);
}

}  // namespace Dunvark
