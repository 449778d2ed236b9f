/*
 * Takes node trees in, searches them and destroys them. Adopting attaches the roots first and then
 * brings their components in line through the shared stack pending_. Destruction works from the
 * doomed lists: FlushDestruction tears components down in rounds and frees them only when a round
 * finds none left.
 */
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Dunvark {
namespace {

template <class Test>
std::vector<Ref<Node>> Select(const World& world, Hidden hidden, Test test) {
    std::vector<Ref<Node>> matches;
    world.ForEachNode(hidden, [&](Node& node) {
        if (test(node)) matches.emplace_back(&node);
    });
    return matches;
}

// The whole list is gathered before its front is taken, so Find costs as much as FindAll.
Ref<Node> First(const std::vector<Ref<Node>>& nodes) { return nodes.empty() ? nullptr : nodes.front(); }

}  // namespace

Node& World::Create(std::string name) { return Adopt(std::make_unique<Node>(std::move(name))); }

Node& World::Adopt(std::unique_ptr<Node> tree) {
    Node& root = Attach(std::move(tree));
    root.RefreshActive();
    return root;
}

void World::Adopt(std::vector<std::unique_ptr<Node>> trees) {
    // An outer call may have entries on the stack; only those from here on belong to this one.
    const size_t first = pending_.size();
    // This only collects the components. They are synced after the loop, when the last tree is
    // attached too.
    for (auto& tree : trees) Attach(std::move(tree)).SpreadActive(true, pending_);
    SyncPending(first);
}

Node& World::Attach(std::unique_ptr<Node> tree) {
    Node& root = *roots_.emplace_back(std::move(tree));
    root.EnterWorld(*this);
    return root;
}

void World::SyncPending(size_t first) {
    const size_t end = pending_.size();
    // Engine components come up before the game's and go down after them.
    const auto isEarly = [](const Component& component) {
        // True for an engine component on an active node and for a game component on an inactive
        // one. The others wait for the second loop.
        return component.Type().isEngineComponent == component.GetNode().IsActive();
    };
    for (size_t i = first; i < end; ++i) {
        if (isEarly(*pending_[i])) pending_[i]->Sync();
    }
    // Goes over the early ones again, so Sync has to cope with repeated calls.
    for (size_t i = first; i < end; ++i) pending_[i]->Sync();
    pending_.resize(first);
}

Ref<Node> World::Find(std::string_view path, Hidden hidden) const { return First(FindAll(path, hidden)); }

std::vector<Ref<Node>> World::FindAll(std::string_view path, Hidden hidden) const {
    return Select(*this, hidden, [&](const Node& node) { return node.PathEndsIn(path); });
}

Ref<Node> World::FindWithTag(std::string_view tag, Hidden hidden) const { return First(FindAllWithTag(tag, hidden)); }

std::vector<Ref<Node>> World::FindAllWithTag(std::string_view tag, Hidden hidden) const {
    return Select(*this, hidden, [&](const Node& node) { return node.Tag() == tag; });
}

void World::FlushDestruction() {
    // Callbacks may doom more, or add to what is doomed, so nothing is freed until a round finds no work.
    while (TearDownDoomed()) {
    }
    for (const Ref<Component>& doomed : doomedComponents_) {
        if (Component* component = doomed.Get()) {
            std::erase_if(component->node_->components_, [&](const auto& owned) { return owned.get() == component; });
        }
    }
    for (const Ref<Node>& doomed : doomedNodes_) {
        // A doomed node inside another doomed one may have been freed with it, which leaves its
        // Ref empty.
        if (doomed) doomed->Detach().reset();
    }
    doomedComponents_.clear();
    doomedNodes_.clear();
}

// Uses the stack from the bottom and clears it, so no caller may have entries there. A component
// can be queued twice, by itself and through its node, and game components are visited by both
// loops, so TearDown must bear repeats.
bool World::TearDownDoomed() {
    const auto queue = [this](Component& component) {
        if (!component.tornDown_) pending_.push_back(&component);
    };
    for (const Ref<Component>& component : doomedComponents_) queue(*component);
    for (const Ref<Node>& doomed : doomedNodes_) {
        doomed->ForEachNode(Hidden::Include, [&](Node& node) {
            node.tornDown_ = true;
            for (const auto& component : node.components_) queue(*component);
        });
    }
    // Fixed before the callbacks run, as they may push entries of their own above these.
    const size_t count = pending_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!pending_[i]->Type().isEngineComponent) pending_[i]->TearDown();
    }
    for (size_t i = 0; i < count; ++i) pending_[i]->TearDown();
    pending_.clear();
    return count > 0;
}

void World::ClearScene() { DestroyRoots(false); }

void World::Shutdown() {
    for (const Ref<Component>& component : GetAll<Component>()) {
        if (component->created_) component->Guard([&] { component->OnQuit(); });
    }
    // Survivors go in a second sweep, so they are still there while the scene's nodes are torn
    // down.
    DestroyRoots(false);
    DestroyRoots(true);
}

void World::DestroyRoots(bool survivorsToo) {
    const auto goes = [&](const std::unique_ptr<Node>& root) { return survivorsToo || !root->survives_; };
    // Callbacks during the flush may create new roots, so this repeats until none that should go
    // is left.
    while (std::ranges::any_of(roots_, goes)) {
        for (const auto& root : roots_) {
            if (goes(root)) root->Destroy();
        }
        FlushDestruction();
    }
}

}  // namespace Dunvark
