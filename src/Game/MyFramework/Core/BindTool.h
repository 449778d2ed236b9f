#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

namespace Dunvark {

/// On a screen's root: its widgets, in the order of the view's fields. In data: `["#btnClose:Button", ...]`.
class BindTool final : public Component {
public:
    std::vector<Ref<Component>> m_BindComs;

    void DeclareFields(Fields& fields) override;

    /// T is a component class, or Node for the component's node. Logs an error and gives nothing for a wrong index
    /// or kind.
    template <class T>
    Ref<T> GetBindComponent(int index) const {
        if (!CheckIndex(index)) return {};
        const Ref<Component> entry = m_BindComs[static_cast<size_t>(index)];
        Ref<T> widget = entry.As<T>();
        if constexpr (std::is_same_v<T, Node>) {
            if (entry) widget = &entry->GetNode();
        }
        if (!widget) LogWrongKind();
        return widget;
    }

    /// Fills a view's fields from index 0 on: `BindTool::Bind(screen, btnClose, tmpTitle, slVolume);`.
    template <class... Widgets>
    static void Bind(const Node& screen, Ref<Widgets>&... widgets) {
        const BindTool& tool = *screen.Get<BindTool>();
        int index = 0;
        ((widgets = tool.GetBindComponent<Widgets>(index++)), ...);
    }

private:
    bool CheckIndex(int index) const;
    static void LogWrongKind();
};

}  // namespace Dunvark
