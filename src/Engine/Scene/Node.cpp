/*
 * Keeps a node's active state, layer and components, and its ties to a world. SetActive goes
 * through RefreshActive to SpreadActive, which updates the whole affected subtree and gathers its
 * components before the world syncs them, so callbacks see finished flags. Destroy only queues the
 * node with its world.
 */
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/World.h"

namespace Dunvark {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    if (world_) --world_->nodeCount_;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

// Compares from the last name upwards: for "Arm/Hand" this node must be Hand and its parent Arm.
// Names further up do not matter.
bool Node::PathEndsIn(std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return name_ == path;
    return name_ == path.substr(slash + 1) && parent_ && parent_->PathEndsIn(path.substr(0, slash));
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range(fmt::format("{}: no layer {}", Path(), layer));
    if (layer_ == layer) return;
    layer_ = layer;
    for (const auto& component : components_) {
        if (component->running_) component->Guard([&] { component->OnLayerChanged(); });
    }
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void Node::RefreshActive() {
    if (!world_) return;
    // Marks where this call's components begin, as the shared list may already hold others.
    const size_t first = world_->pending_.size();
    SpreadActive(!parent_ || parent_->active_, world_->pending_);
    world_->SyncPending(first);
}

void Node::SpreadActive(bool parentActive, std::vector<Component*>& affected) {
    const bool active = parentActive && activeSelf_;
    // If this node's state stays the same, so does that of all below it, and the walk can stop.
    if (active == active_) return;
    active_ = active;
    if (!active) ++hideCount_;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(active, affected);
}

void Node::EnterWorld(World& world) {
    ForEachNode(Hidden::Include, [&](Node& node) {
        node.world_ = &world;
        // Makes the next read compute the world pose afresh.
        node.poseStale_ = true;
        ++world.nodeCount_;
    });
}

void Node::Destroy() {
    if (world_) world_->doomedNodes_.emplace_back(this);
}

void Node::SurviveSceneChanges() {
    // With the default Keep, the node stays where it is in the world.
    SetParent(nullptr);
    survives_ = true;
}

Component& Node::Add(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.make());
    component.node_ = this;
    component.type_ = &type;
    watched_ |= type.watchesMoves;
    // Comes last because Sync may run OnCreate, which needs the node, the type and the component's
    // place in the list.
    component.Sync();
    return component;
}

void Node::Broadcast(std::string_view name, std::any argument) {
    const Message message{name, std::move(argument)};
    for (const Ref<Component>& receiver : GetAllInChildren<Component>()) {
        // Checked for each receiver in turn, since an earlier one may have hidden nodes.
        if (receiver->created_ && receiver->node_->active_) receiver->Guard([&] { receiver->OnMessage(message); });
    }
}

}  // namespace Dunvark
