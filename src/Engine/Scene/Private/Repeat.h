#pragma once

#include <vector>

#include "Engine/Scene/Private/NodeRecipe.h"

namespace Dunvark {

/// Where one copy of a repeated node goes, on top of the node's own pose and in its parent's space.
struct RepeatSpot {
    Vec3 offset{0};
    Quat turn = NoRotation;
};

/// Reads a node's "repeat". Throws DataError.
std::vector<RepeatSpot> ReadRepeat(const Value& repeat);
NodeRecipe RepeatedCopy(NodeRecipe node, const RepeatSpot& spot, size_t index);

}  // namespace Dunvark
