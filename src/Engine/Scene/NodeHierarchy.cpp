/*
 * Moves nodes about the scene tree and looks them up in it. A node in the scene is owned by a
 * unique_ptr in its parent's children_ or, for a root, in the world's roots_, and parent_ is the
 * plain pointer back up. Siblings picks the owning list by parent_, Detach takes the node out of
 * it, and SetParent and SetSiblingIndex put it back elsewhere. A change of parent also marks the
 * pose stale and refreshes the active state.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/World.h"

namespace Dunvark {

Node& Node::Root() { return parent_ ? parent_->Root() : *this; }

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent_ && parent_->IsUnder(ancestor)); }

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node* target = parent.Get();
    if (target == parent_ || tornDown_) return;
    // IsUnder counts a node as under itself, so neither the node nor one of its descendants can
    // become its parent; either would close a ring.
    if (!world_ || (target && (target->world_ != world_ || target->IsUnder(*this)))) {
        throw std::logic_error(fmt::format("{} cannot move under {}", Path(), target ? target->Path() : "the scene"));
    }
    const WorldPose before = Pose();
    // Detach finds the list through parent_, so it has to run before parent_ changes, and the
    // Siblings call below has to run after.
    std::unique_ptr<Node> self = Detach();
    parent_ = target;
    survives_ = false;
    Siblings().push_back(std::move(self));
    MarkPoseStale();
    if (keep == Keep::WorldPose) RestorePose(before);
    RefreshActive();
    CallRunning(&Component::OnReparented);
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(child.get());
    return children;
}

Node& Node::AddChild(std::string name) {
    auto child = std::make_unique<Node>(std::move(name));
    child->layer_ = layer_;
    return AddChild(std::move(child));
}

Node& Node::AddChild(std::unique_ptr<Node> tree) {
    Node& child = *children_.emplace_back(std::move(tree));
    child.parent_ = this;
    child.MarkPoseStale();
    if (world_) child.EnterWorld(*world_);
    child.RefreshActive();
    return child;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_ && !world_) return;
    auto& siblings = Siblings();
    std::unique_ptr<Node> self = Detach();
    // The index counts places with this node already taken out: in A, B, C, moving A to 1 gives B,
    // A, C, and moving it to 9 gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (head == "..") return parent_ ? parent_->Find(rest) : nullptr;
    for (const auto& child : children_) {
        if (child->name_ != head) continue;
        // A dead end moves on to the next child of the same name: with two children "Arm",
        // "Arm/Hand" is found even if only the second has a "Hand".
        if (const Ref<Node> match = child->Find(rest)) return match;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (const Ref<Node> match = child->FindDescendant(name)) return match;
    }
    return {};
}

// A root outside a world has no list, so callers check parent_ or world_ first.
std::vector<std::unique_ptr<Node>>& Node::Siblings() const { return parent_ ? parent_->children_ : world_->roots_; }

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = Siblings();
    // From the back: pooled objects, which move most often, are the latest to have come.
    const auto place = std::ranges::find(siblings.rbegin(), siblings.rend(), this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(std::next(place).base());
    return self;
}

void Node::CallRunning(void (Component::*callback)()) {
    if (!active_) return;
    // By index: a callback may add components and children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.running_) component.Guard([&] { (component.*callback)(); });
    }
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->CallRunning(callback);
}

}  // namespace Dunvark
