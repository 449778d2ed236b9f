#pragma once

#include <string_view>

#include "Engine/Scene/Private/NodeRecipe.h"

namespace Dunvark {

/// Lays one of a node's own keys (name, pose, components and so on) over what it has. Throws DataError.
void PatchNode(NodeRecipe& node, std::string_view key, const Value& value);

/// The node below `root` that a key of "overrides" names. Throws DataError unless there is exactly one.
NodeRecipe& FindOverridden(NodeRecipe& root, std::string_view path);

}  // namespace Dunvark
