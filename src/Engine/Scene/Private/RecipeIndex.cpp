/*
 * Numbers the nodes of a recipe tree depth first and resolves reference paths against those
 * numbers. The constructor fills entries_ and byName_ once through AddChildren. Find then takes a
 * path one step at a time: Follow lists the nodes that a step can mean, and each step must leave
 * exactly one.
 */
#include "Engine/Scene/Private/RecipeIndex.h"

#include <algorithm>

#include <fmt/format.h>

namespace Dunvark {

RecipeIndex::RecipeIndex(std::span<const NodeRecipe> roots) : entries_{{nullptr, Top, 0}} { AddChildren(Top, roots); }

void RecipeIndex::AddChildren(size_t parent, std::span<const NodeRecipe> children) {
    for (const NodeRecipe& child : children) {
        const size_t node = entries_.size();
        // Added before its children, so numbers rise in walking order and each list in byName_
        // stays sorted. For roots A (with B and C) and D, the numbers are A 1, B 2, C 3, D 4, and
        // A's end is 4.
        entries_.push_back({&child, parent, 0});
        byName_[child.name].push_back(node);
        AddChildren(node, child.children);
    }
    // By index, not by a reference held from earlier, because the push_back calls in between may
    // move the entries.
    entries_[parent].end = entries_.size();
}

std::span<const size_t> RecipeIndex::NamedBelow(size_t node, std::string_view name) const {
    const auto named = byName_.find(name);
    if (named == byName_.end()) return {};
    // Nodes below are those numbered from node + 1 to end - 1. Binary search cuts that stretch out
    // of the sorted list, and the node itself is left out.
    return {std::ranges::upper_bound(named->second, node), std::ranges::lower_bound(named->second, entries_[node].end)};
}

std::vector<size_t> RecipeIndex::Follow(size_t from, std::string_view step) const {
    if (step == ".") return {from};
    if (step == "..") return from == Top ? std::vector<size_t>{} : std::vector{Parent(from)};
    if (step.starts_with('#')) {
        // Searches everything below `from`, then below its parent and so on up, and stops at the
        // first level with a match. The nearest level wins, even if it holds several matches,
        // which Find then rejects as ambiguous.
        for (size_t level = from;; level = Parent(level)) {
            const auto matches = NamedBelow(level, step.substr(1));
            if (!matches.empty() || level == Top) return {matches.begin(), matches.end()};
        }
    }
    std::vector<size_t> children;
    for (const size_t node : NamedBelow(from, step)) {
        if (Parent(node) == from) children.push_back(node);
    }
    return children;
}

size_t RecipeIndex::Find(size_t from, std::string_view path) const {
    size_t node = from;
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('/', start), path.size());
        const std::vector<size_t> matches = Follow(node, path.substr(start, end - start));
        if (matches.empty()) throw DataError(fmt::format("\"{}\" leads nowhere", path));
        if (matches.size() > 1) throw DataError(fmt::format("\"{}\" is ambiguous: {} nodes fit", path, matches.size()));
        node = matches[0];
        start = end + 1;
    }
    if (node == Top) throw DataError(fmt::format("\"{}\" leads out of the file", path));
    return node;
}

}  // namespace Dunvark
