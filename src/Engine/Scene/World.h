#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/StepLists.h"

namespace Dunvark {

/// Owns every live node: those of the current scene and those that survive scene changes.
class World {
public:
    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// A new, empty root.
    Node& Create(std::string name);
    /// Takes in a tree that is in no world, as a root; its components are created before this returns.
    Node& Adopt(std::unique_ptr<Node> tree);
    /// Takes in several trees at once, so that each can find the others while it is created.
    void Adopt(std::vector<std::unique_ptr<Node>> trees);

    std::span<const std::unique_ptr<Node>> Roots() const { return roots_; }
    size_t NodeCount() const { return nodeCount_; }

    /// Calls `visit(node)` for every node, parents first. It must not reparent anything.
    template <class Visit>
    void ForEachNode(Hidden hidden, Visit&& visit) const {
        for (size_t i = 0; i < roots_.size(); ++i) {
            if (hidden == Hidden::Include || roots_[i]->IsActive()) roots_[i]->ForEachNode(hidden, visit);
        }
    }

    // Searches of the whole world: not for every frame.
    /// The first node whose path ends in `path`: a name, or names joined by '/'.
    Ref<Node> Find(std::string_view path, Hidden hidden = Hidden::Skip) const;
    std::vector<Ref<Node>> FindAll(std::string_view path, Hidden hidden = Hidden::Skip) const;
    Ref<Node> FindWithTag(std::string_view tag, Hidden hidden = Hidden::Skip) const;
    std::vector<Ref<Node>> FindAllWithTag(std::string_view tag, Hidden hidden = Hidden::Skip) const;

    template <class T>
    std::vector<Ref<T>> GetAll(Hidden hidden = Hidden::Skip) const {
        std::vector<Ref<T>> matches;
        ForEachNode(hidden, [&](const Node& node) { node.Collect(matches); });
        return matches;
    }

    template <class T>
    Ref<T> Get(Hidden hidden = Hidden::Skip) const {
        for (const auto& root : roots_) {
            if (hidden == Hidden::Skip && !root->IsActive()) continue;
            if (const Ref<T> match = root->GetInChildren<T>(hidden)) return match;
        }
        return {};
    }

    // For the frame loop; never from inside a callback.
    StepLists& Steps() { return steps_; }
    /// Carries out the destruction asked for so far, and whatever that asks for in turn.
    void FlushDestruction();
    /// Destroys everything but the survivors, and whatever is made while that happens.
    void ClearScene();
    /// Calls OnQuit, then destroys everything.
    void Shutdown();

private:
    friend class Component;
    friend class Node;

    Node& Attach(std::unique_ptr<Node> tree);
    void DestroyRoots(bool survivorsToo);
    /// False when no doomed component was left to tear down.
    bool TearDownDoomed();
    /// Brings the components that were pushed on `pending_` from `first` on in line with their nodes, and pops them.
    void SyncPending(size_t first);

    size_t nodeCount_ = 0;
    std::vector<std::unique_ptr<Node>> roots_;
    StepLists steps_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    /// A stack of components that await a callback. Nested changes push and pop above their caller's entries.
    std::vector<Component*> pending_;
};

/// The running engine's world.
World& CurrentWorld();

}  // namespace Dunvark
