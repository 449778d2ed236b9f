#pragma once

#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Private/NodeRecipe.h"

namespace Dunvark {

/// The nodes of some recipes, numbered depth first, so that a subtree is a range and a name is found without a walk.
/// The recipes must outlive it.
class RecipeIndex {
public:
    /// Stands above the roots and is no node.
    static constexpr size_t Top = 0;

    explicit RecipeIndex(std::span<const NodeRecipe> roots);

    size_t Size() const { return entries_.size(); }
    const NodeRecipe& Recipe(size_t node) const { return *entries_[node].recipe; }
    size_t Parent(size_t node) const { return entries_[node].parent; }
    /// The node that a reference's path leads to. Throws DataError unless there is exactly one.
    size_t Find(size_t from, std::string_view path) const;

private:
    struct Entry {
        const NodeRecipe* recipe;
        size_t parent;
        size_t end;  ///< one past the last node below
    };

    void AddChildren(size_t parent, std::span<const NodeRecipe> children);
    std::span<const size_t> NamedBelow(size_t node, std::string_view name) const;
    std::vector<size_t> Follow(size_t from, std::string_view step) const;

    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::vector<size_t>> byName_;
};

}  // namespace Dunvark
