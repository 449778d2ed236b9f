#pragma once

#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/GeneralConfirmUIView.h"

namespace Dunvark {

/// A question with one or two buttons, opened with a GeneralConfirmUIArg. It takes one answer.
class GeneralConfirmUI final : public UIBase {
public:
    bool IsFullScreenUI() const override { return false; }
    void OnOpen(const std::any& data) override;
    /// Closes this very window, even if its callback has opened another.
    void Close() override { GetNode().Destroy(); }

private:
    void Answer(const std::function<void()>& callback);

    bool answered_ = false;
    GeneralConfirmUIView view_;
};

}  // namespace Dunvark
