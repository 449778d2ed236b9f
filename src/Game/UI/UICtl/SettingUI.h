#pragma once

#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/SettingUIView.h"

namespace Dunvark {

/// The settings pop-up. GeneralSettingNode and SensitivityNode, in its template, drive the controls.
class SettingUI final : public UIBase {
public:
    bool IsFullScreenUI() const override { return false; }
    void OnOpen(const std::any& data) override;

    void OnBtnSensitivitySetting();
    static void Logout();

private:
    SettingUIView view_;
};

}  // namespace Dunvark
