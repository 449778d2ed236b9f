#pragma once

#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/ComponentCast.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Message.h"

namespace Dunvark {

class World;

/// Whether a search looks into hidden nodes.
enum class Hidden { Skip, Include };
/// Which pose a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object of the scene: a named pose in a hierarchy, with components. A node that is in no world, such as a
/// template's, is never active, so its components never run.
class Node final : public Referable {
public:
    static constexpr std::string_view NoTag = "Untagged";

    explicit Node(std::string name);
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    /// Whether the last names of Path() are `path`.
    bool PathEndsIn(std::string_view path) const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// The node's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, like every node above it, and in a world.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Grows whenever IsActive turns false, which shows a hide that a show has undone since.
    uint32_t HideCount() const { return hideCount_; }

    /// Destroys the node and all below it at the end of the frame.
    void Destroy();
    /// Makes the node a root that outlives scene changes.
    void SurviveSceneChanges();

    // Hierarchy.
    Ref<Node> Parent() const { return parent_; }
    Node& Root();
    /// An empty parent makes the node a root. Throws for a parent below the node.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    /// True for the node itself too.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws for an index out of range.
    Node& Child(int index) const { return *children_.at(static_cast<size_t>(index)); }
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Node>> Children() const;
    Node& AddChild(std::string name);
    /// Takes in a tree that is in no world, keeping its local pose. Its components start if this node is active.
    Node& AddChild(std::unique_ptr<Node> tree);
    void SetSiblingIndex(int index);
    void MakeLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The node at a path of child names such as "Arm/Hand", hidden or not. "" is this node and ".." its parent.
    Ref<Node> Find(std::string_view path);
    /// The first node of that name below this one, depth first, hidden or not.
    Ref<Node> FindDescendant(std::string_view name);

    /// Calls `visit(node)` for this node and those below it, parents first. It must not reparent anything.
    template <class Visit>
    void ForEachNode(Hidden hidden, Visit&& visit) {
        visit(*this);
        for (size_t i = 0; i < children_.size(); ++i) {
            if (hidden == Hidden::Include || children_[i]->activeSelf_) children_[i]->ForEachNode(hidden, visit);
        }
    }

    // Pose relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    // Pose in the world, cached until the node or one above it moves. Scales multiply per axis; nothing shears.
    Vec3 Position() const { return Pose().position; }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Scale() const { return Pose().scale; }
    Mat4 Matrix() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    /// Turns about the node's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

    Vec3 ToWorldPoint(Vec3 local) const;
    Vec3 ToLocalPoint(Vec3 world) const;
    Vec3 ToWorldDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 ToLocalDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    // Components. T in a lookup is a component class, a base of one or an interface; a miss gives an empty Ref.
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }
    /// On an active node the component is created and enabled before this returns.
    Component& Add(const ComponentType& type);

    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(ComponentType::Of<T>()));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = CastComponent<T>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    /// On this node or the nearest one above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (const Ref<T> match = node->Get<T>()) return match;
        }
        return {};
    }

    /// On this node or the first one below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const {
        if (const Ref<T> match = Get<T>()) return match;
        for (const auto& child : children_) {
            if (hidden == Hidden::Skip && !child->activeSelf_) continue;
            if (const Ref<T> match = child->GetInChildren<T>(hidden)) return match;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        Collect(matches);
        return matches;
    }

    /// On this node and all below it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) {
        std::vector<Ref<T>> matches;
        ForEachNode(hidden, [&](const Node& node) { node.Collect(matches); });
        return matches;
    }

    /// Calls OnMessage of every component on this node and the active ones below it.
    void Broadcast(std::string_view name, std::any argument = {});

private:
    friend class Component;
    friend class World;

    struct WorldPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    template <class T>
    void Collect(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (T* match = CastComponent<T>(component.get())) matches.push_back(match);
        }
    }

    const WorldPose& Pose() const {
        if (poseStale_) RefreshPose();
        return pose_;
    }
    void RefreshPose() const;
    void RestorePose(const WorldPose& pose);
    void MarkPoseStale();

    std::vector<std::unique_ptr<Node>>& Siblings() const;
    std::unique_ptr<Node> Detach();
    void EnterWorld(World& world);
    void RefreshActive();
    void SpreadActive(bool parentActive, std::vector<Component*>& affected);
    void CallRunning(void (Component::*callback)());

    Vec3 localPosition_{0};
    Quat localRotation_ = NoRotation;
    Vec3 localScale_{1};
    mutable WorldPose pose_{};
    mutable bool poseStale_ = true;
    bool watched_ = false;  ///< some component here has OnMoved
    bool activeSelf_ = true;
    bool active_ = false;
    bool survives_ = false;
    bool tornDown_ = false;
    int layer_ = 0;
    uint32_t hideCount_ = 0;
    Node* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
    std::string tag_{NoTag};
};

}  // namespace Dunvark
