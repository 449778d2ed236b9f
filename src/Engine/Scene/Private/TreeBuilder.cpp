/*
 * Builds node trees in two passes over one numbering, which recipes, index_ and nodes_ share.
 * MakeNode fills nodes_ in the first pass. In the second, ReadComponents hands this builder to
 * ReadFields as the context, and ResolveReference looks paths up from the node noted in reading_.
 */
#include "Engine/Scene/Private/TreeBuilder.h"

#include <fmt/format.h>

#include "Engine/Core/Fields.h"

namespace Dunvark {

TreeBuilder::TreeBuilder(std::vector<NodeRecipe> roots)
    : recipes_(std::move(roots)), index_(recipes_), nodes_(index_.Size()) {}

void TreeBuilder::Advance(size_t steps) {
    for (; steps > 0 && !IsDone(); --steps, ++stepsDone_) {
        // With an index_ of 4 entries, step 5 comes to index 1 in the second pass. Top has no
        // node, so its slot in nodes_ stays null.
        const size_t index = stepsDone_ % index_.Size();
        if (index == RecipeIndex::Top) continue;
        if (stepsDone_ < index_.Size()) {
            MakeNode(index);
        } else {
            ReadComponents(index);
        }
    }
}

std::vector<std::unique_ptr<Node>> TreeBuilder::Finish() {
    Advance(StepCount());
    return std::move(roots_);
}

void TreeBuilder::MakeNode(size_t index) {
    const NodeRecipe& recipe = index_.Recipe(index);
    // Null makes the node a root. Parents must therefore be numbered before their children.
    Node* parent = nodes_[index_.Parent(index)];
    Node& node = parent ? parent->AddChild(recipe.name) : *roots_.emplace_back(std::make_unique<Node>(recipe.name));
    nodes_[index] = &node;
    node.SetTag(recipe.tag);
    node.SetLayer(recipe.layer.value_or(parent ? parent->Layer() : 0));
    node.SetActive(recipe.active);
    node.SetLocalPose(recipe.position, recipe.rotation);
    node.SetLocalScale(recipe.scale);
    // The second pass pairs Components()[i] with recipe component i, so the order must be kept.
    for (const ComponentRecipe& component : recipe.components) node.Add(*component.type).SetEnabled(component.enabled);
}

void TreeBuilder::ReadComponents(size_t index) {
    reading_ = index;
    const Node& node = *nodes_[index];
    const std::vector<ComponentRecipe>& recipes = index_.Recipe(index).components;
    for (size_t i = 0; i < recipes.size(); ++i) {
        try {
            ReadFields(*node.Components()[i], *recipes[i].fields, *this);
        } catch (const DataError& error) {
            throw DataError(fmt::format("node {}: {}", node.Path(), error.InField(recipes[i].key).what()));
        }
    }
}

Referable* TreeBuilder::ResolveReference(std::string_view path, const ReferenceType& wanted) {
    // "A/B:Key" splits into the path "A/B" and the key "Key"; ":Key" is looked up from ".".
    const size_t colon = path.rfind(':');
    const bool hasKey = colon != path.npos;
    const size_t index = index_.Find(reading_, colon == 0 ? "." : path.substr(0, colon));
    Node& node = *nodes_[index];
    if (!hasKey && wanted.accepts(node)) return &node;

    const std::vector<ComponentRecipe>& recipes = index_.Recipe(index).components;
    Component* match = nullptr;
    // Goes on after a match, so that a second one throws instead of losing silently to the first.
    for (size_t i = 0; i < recipes.size(); ++i) {
        Component& candidate = *node.Components()[i];
        if (!wanted.accepts(candidate) || (hasKey && recipes[i].key != path.substr(colon + 1))) continue;
        if (match) throw DataError(fmt::format("\"{}\" is ambiguous: add \":{}\" or the like", path, recipes[i].key));
        match = &candidate;
    }
    if (!match) throw DataError(fmt::format("\"{}\" leads to no {}", path, TypeName(wanted.type)));
    return match;
}

}  // namespace Dunvark
