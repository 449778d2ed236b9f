#pragma once

#include <memory>

#include "Engine/Scene/Template.h"

namespace Dunvark {

/// A copy that is in no world yet, with the declared fields and enabled flags of the components. References into
/// the tree point into the copy; others are kept.
std::unique_ptr<Node> CopyTree(const Node& original);

/// Puts a copy into the world; its components are created before this returns. Below a parent it has the
/// original's local pose, as a root its world pose.
Ref<Node> Instantiate(const Node& original, Ref<Node> parent = {});
/// The pose is in world space, and is set before any component is created.
Ref<Node> Instantiate(const Node& original, Vec3 position, Quat rotation, Ref<Node> parent = {});

inline Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {}) {
    return Instantiate(source.Prototype(), parent);
}

inline Ref<Node> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Node> parent = {}) {
    return Instantiate(source.Prototype(), position, rotation, parent);
}

}  // namespace Dunvark
