/*
 * Wires the settings pop-up's buttons, which show and hide its guide and sensitivity nodes, close
 * it, or log the player out after a confirmation.
 */
#include "Game/UI/UICtl/SettingUI.h"

#include "Engine/Host/StoreService.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Button.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(SettingUI);

void SettingUI::OnOpen(const std::any&) {
    // Comes first, as the lines below use the widgets that it finds.
    view_.Bind(GetNode());
    ToolKit::Deactivate(view_.rectGuideNode);
    ToolKit::AddListener(view_.btnClose, *this, [this] { Close(); });
    ToolKit::AddListener(view_.btnSensitivitySetting, *this, [this] { OnBtnSensitivitySetting(); });
    ToolKit::AddListener(view_.btnCloseSensitivityNode, *this,
                         [this] { ToolKit::Deactivate(view_.rectSensitivityNode); });
    ToolKit::AddListener(view_.btnLogout, *this, Logout);
    ToolKit::AddListener(view_.btnHelp, *this, [this] { ToolKit::Activate(view_.rectGuideNode); });
}

void SettingUI::OnBtnSensitivitySetting() { ToolKit::Activate(view_.rectSensitivityNode); }

void SettingUI::Logout() {
    // The action captures nothing from the pop-up, so it does not depend on it being open when the
    // player confirms.
    UIMgr::Instance().Show2BtnConfirmWin("确定要退出登录吗？", [] {
        Store().LogOut();
        Scenes().Load(Const::Scenes::SdkInit);
    });
}

}  // namespace Dunvark
