#pragma once

#include <functional>
#include <string>

namespace Dunvark {

/// What the confirm window is opened with. An empty title or label leaves the window's own.
struct GeneralConfirmUIArg {
    std::string Title{};
    bool IsTwoBtnType = true;  ///< false hides Cancel
    std::string Content{};
    std::string Btn1Label{};
    std::string Btn2Label{};
    std::function<void()> OnBtn1ClickCb{};  ///< OK
    std::function<void()> OnBtn2ClickCb{};  ///< Cancel
};

}  // namespace Dunvark
