#pragma once

#include <string_view>

#include "Engine/Scene/Node.h"

namespace Dunvark {

/// The match that is shown and drawn last. The Failure tells a hidden widget from a missing one.
Node& RequireShown(std::string_view widget);

/// Where a finger reaches the node. The Failure names what is in the way.
Vec2 RequireTouchPoint(Node& node);

}  // namespace Dunvark
