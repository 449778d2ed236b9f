#pragma once

#include <any>
#include <functional>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

class Text;
struct PointerEvent;

/// The base of every screen. UIMgr drives its life cycle.
class UIBase : public Component {
public:
    /// A full screen hides the full screen directly beneath it.
    virtual bool IsFullScreenUI() const { return true; }
    /// Once for each instance, after its creation.
    virtual void OnOpen(const std::any& /*data*/) {}
    /// The screen that hid this one has closed.
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void Close();

    // These do nothing where the widget is missing. An empty path is the parent itself.
    static void SetText(Ref<Text> label, std::string_view content);
    static void FindAndSetText(Ref<Node> parent, std::string_view content, std::string_view path = "");
    static void FindAndSetTextColor(Ref<Node> parent, Color color, std::string_view path = "");

    using PointerCallback = std::function<void(const PointerEvent&)>;
    /// Adds to the target's earlier callbacks. They end with this screen.
    void AddEventTriggers(Ref<Node> target, PointerCallback cbDown, PointerCallback cbUp = {},
                          PointerCallback cbDrag = {}, PointerCallback cbClick = {}, PointerCallback cbEnter = {},
                          PointerCallback cbExit = {});
};

}  // namespace Dunvark
