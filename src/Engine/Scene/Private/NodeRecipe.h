#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Value.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

struct ComponentRecipe {
    std::string key;  ///< "Type" or "Type#2"
    const ComponentType* type = nullptr;
    bool enabled = true;
    /// Shared by every placement that does not override them.
    std::shared_ptr<const Value> fields;
};

/// A node of a template or scene, with its placements, overrides, params and repeats worked out.
struct NodeRecipe {
    size_t NodeCount() const {
        size_t count = 1;
        for (const NodeRecipe& child : children) count += child.NodeCount();
        return count;
    }

    std::string name = "Node";
    std::string tag{Node::NoTag};
    std::optional<int> layer;  ///< the parent's when empty
    bool active = true;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    std::vector<ComponentRecipe> components;
    std::vector<NodeRecipe> children;
};

/// What a file needs of a template in order to place it.
struct TemplateRecipe {
    std::string path;
    Value body;       ///< the file without its "params"
    Value defaults;   ///< of its own params and those of the template it derives from
    NodeRecipe root;  ///< with the default params
};

}  // namespace Dunvark
