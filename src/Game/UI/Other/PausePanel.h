#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Node.h"

namespace Dunvark {

class Button;
class Text;

/// The battle's pause menu. It belongs to the map's scene, not to UIMgr.
class PausePanel final : public Component {
public:
    Ref<Button> btnClose;
    Ref<Button> btnBackMenu;
    Ref<Button> btnSelfKill;
    Ref<Button> btnCancelConfirm;
    Ref<Button> btnOkConfirm;
    Ref<Button> btnSensitivitySetting;
    Ref<Button> btnDestroyTank;
    Ref<Button> btnDestroyHeli;
    Ref<Text> tmpConfirmContent;
    Ref<Node> rectPauseBg;
    Ref<Node> rectConfirmBg;
    Ref<Node> rectSensitivityBg;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void ShowPausePanel();
    void HidePausePanel();
    void ShowConfirmPanel(std::string content, std::function<void()> tmpOkAction);

    void OnBtnDestroyTank();
    void OnBtnDestroyHeli();
    void OnBtnBackMenu();
    void OnBtnSelfKill();
    void OnBtnSensitivitySetting();

private:
    /// On OK the battle resumes, and then `action` runs.
    void AskToResumeWith(std::string question, void (*action)());
    void OnBtnCancelConfirm();
    void OnBtnOkConfirm();
    void HideSubPanels();

    std::function<void()> okAction;
};

}  // namespace Dunvark
