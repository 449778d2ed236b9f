/*
 * Runs the pause menu by toggling three groups of nodes and the global time scale. Risky choices
 * do not act at once: they store an action and show a question, and OK runs the action while
 * Cancel drops it. Actions asked for through AskToResumeWith first close the menu and restore
 * time, so that what they trigger happens in a running game.
 */
#include "Game/UI/Other/PausePanel.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/GameMode/BattleFreeze.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(PausePanel);

void PausePanel::DeclareFields(Fields& fields) {
    FIELD(btnClose);
    FIELD(btnBackMenu);
    FIELD(btnSelfKill);
    FIELD(btnCancelConfirm);
    FIELD(btnOkConfirm);
    FIELD(btnSensitivitySetting);
    FIELD(btnDestroyTank);
    FIELD(btnDestroyHeli);
    FIELD(tmpConfirmContent);
    FIELD(rectPauseBg);
    FIELD(rectConfirmBg);
    FIELD(rectSensitivityBg);
}

void PausePanel::OnCreate() {
    // Hides the group directly and not through HidePausePanel, so creating the panel leaves the
    // time scale alone.
    rectPauseBg->SetActive(false);
    HideSubPanels();

    // Both conditions are needed: a map with vehicles still hides these two buttons outside
    // OccupyMode.
    const bool hasVehicles = GameHelper::HasVehicle() && GameHelper::GameMode() == GameMode::OccupyMode;
    ToolKit::SetActive(btnDestroyTank, hasVehicles);
    ToolKit::SetActive(btnDestroyHeli, hasVehicles);

    ToolKit::AddListener(btnClose, *this, [this] { HidePausePanel(); });
    ToolKit::AddListener(btnBackMenu, *this, [this] { OnBtnBackMenu(); });
    ToolKit::AddListener(btnSensitivitySetting, *this, [this] { OnBtnSensitivitySetting(); });
    ToolKit::AddListener(btnSelfKill, *this, [this] { OnBtnSelfKill(); });
    ToolKit::AddListener(btnDestroyTank, *this, [this] { OnBtnDestroyTank(); });
    ToolKit::AddListener(btnDestroyHeli, *this, [this] { OnBtnDestroyHeli(); });
    ToolKit::AddListener(btnCancelConfirm, *this, [this] { OnBtnCancelConfirm(); });
    ToolKit::AddListener(btnOkConfirm, *this, [this] { OnBtnOkConfirm(); });
}

void PausePanel::ShowPausePanel() {
    HideSubPanels();  // a second finger may have opened one just as the first resumed
    rectPauseBg->SetActive(true);
    Time().SetScale(FrozenTimeScale);
}

void PausePanel::HidePausePanel() {
    rectPauseBg->SetActive(false);
    // Sets normal speed outright; whatever scale was in force before the pause is not remembered.
    Time().SetScale(1);
}

// Leaves the main group alone, so the menu opens at its top level whichever panel was up last.
void PausePanel::HideSubPanels() {
    rectConfirmBg->SetActive(false);
    rectSensitivityBg->SetActive(false);
}

// There is one slot for the action, so a new question replaces the one before. The action may be
// empty, in which case OK just closes the question.
void PausePanel::ShowConfirmPanel(std::string content, std::function<void()> tmpOkAction) {
    rectConfirmBg->SetActive(true);
    okAction = std::move(tmpOkAction);
    tmpConfirmContent->text = std::move(content);
}

// Takes a plain function pointer, so callers can pass only lambdas that capture nothing.
void PausePanel::AskToResumeWith(std::string question, void (*action)()) {
    ShowConfirmPanel(std::move(question), [this, action] {
        // Must come before the action: a scene loaded by it would otherwise start with time still
        // frozen.
        HidePausePanel();
        action();
    });
}

void PausePanel::OnBtnCancelConfirm() {
    rectConfirmBg->SetActive(false);
    // Frees whatever the refused action had captured.
    okAction = {};
}

void PausePanel::OnBtnOkConfirm() {
    rectConfirmBg->SetActive(false);
    if (okAction) okAction();
}

void PausePanel::OnBtnDestroyTank() {
    // The event goes out only after OK, through the dispatcher, so this panel needs no reference
    // to the vehicle.
    AskToResumeWith("确定摧毁坦克吗？载具卡死时可以执行此操作。",
                    [] { Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyTank); });
}

void PausePanel::OnBtnDestroyHeli() {
    AskToResumeWith("确定摧毁直升机吗？载具卡死时可以执行此操作。",
                    [] { Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyHeli); });
}

void PausePanel::OnBtnBackMenu() {
    // The load starts with the time scale already back at 1.
    AskToResumeWith("确定返回主菜单吗？", [] { Scenes().Load(Const::Scenes::Menu); });
}

void PausePanel::OnBtnSelfKill() {
    // While the player drives, only a message appears; no question is asked, and the menu stays
    // open with time frozen.
    if (GameHelper::IsPlayerDrivingVehicle()) return UIMgr::Instance().Toast("请先退出载具");
    AskToResumeWith("确定重新部署吗？", [] { Dispatcher::TriggerEvent(EventCode::OnPlayerSelfKill); });
}

// Opens over the pause group without hiding it, and time stays frozen.
void PausePanel::OnBtnSensitivitySetting() { rectSensitivityBg->SetActive(true); }

}  // namespace Dunvark
