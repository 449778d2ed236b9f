/*
 * Asks a question and passes the answer to one of two callbacks. OnOpen copies the callbacks into
 * the button listeners, so they do not depend on the argument's lifetime. Both buttons end in
 * Answer, which closes the window.
 */
#include "Game/UI/UICtl/GeneralConfirmUI.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/Other/GeneralConfirmUIArg.h"

namespace Dunvark {

REGISTER_COMPONENT(GeneralConfirmUI);

void GeneralConfirmUI::OnOpen(const std::any& data) {
    const auto& arg = std::any_cast<const GeneralConfirmUIArg&>(data);
    view_.Bind(GetNode());
    ToolKit::SetActive(view_.btnCancel, arg.IsTwoBtnType);
    ToolKit::AddListener(view_.btnCancel, *this, [this, callback = arg.OnBtn2ClickCb] { Answer(callback); });
    ToolKit::AddListener(view_.btnOk, *this, [this, callback = arg.OnBtn1ClickCb] { Answer(callback); });

    // An empty title or label leaves the widget's present text, while the content is written even
    // if empty.
    if (!arg.Title.empty()) SetText(view_.tmpTile, arg.Title);
    if (!arg.Btn1Label.empty()) SetText(view_.tmpBtnOkLabel, arg.Btn1Label);
    if (!arg.Btn2Label.empty()) SetText(view_.tmpBtnCancelLabel, arg.Btn2Label);
    SetText(view_.tmpContent, arg.Content);
}

void GeneralConfirmUI::Answer(const std::function<void()>& callback) {
    // The window lasts until the end of the frame, in which a second finger may lift.
    if (answered_) return;
    // Set before the callback runs, so an Answer made from within it does nothing.
    answered_ = true;
    if (callback) Guard(callback);
    Close();
}

}  // namespace Dunvark
