#pragma once

#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

/// Calls `tell(IContactListener&)` for each running listener on the node. A callback may hide or destroy anything.
template <class Tell>
void TellListeners(Node& node, Tell&& tell) {
    // By index: a callback may add components.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (!component.IsRunning()) continue;
        if (auto* listener = CastComponent<IContactListener>(&component)) component.Guard([&] { tell(*listener); });
    }
}

}  // namespace Dunvark
