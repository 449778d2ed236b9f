/*
 * Copies a node tree and puts the copy into the world. The first pass builds all nodes and
 * components and records each original with its twin; the second copies the fields, when every
 * reference into the tree has a twin to point to. The copy joins a world only after its pose is
 * set, so OnCreate already sees the final pose.
 */
#include "Engine/Scene/Instantiate.h"

#include <algorithm>

#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

class TreeCopier final : private FieldContext {
public:
    std::unique_ptr<Node> Copy(const Node& original) {
        auto root = std::make_unique<Node>(original.Name());
        CopyStructure(original, *root);
        // Remap searches by binary search, so the sort must come before the first CopyFields.
        std::ranges::sort(twins_, {}, &Twin::originalId);
        for (const auto& [from, to] : components_) CopyFields(*to, *from, *this);
        return root;
    }

private:
    struct Twin {
        uint64_t originalId;
        Referable* copy;
    };

    void CopyStructure(const Node& from, Node& to) {
        twins_.push_back({from.InstanceId(), &to});
        to.SetTag(from.Tag());
        to.SetLayer(from.Layer());
        to.SetActive(from.IsActiveSelf());
        to.SetLocalPose(from.LocalPosition(), from.LocalRotation());
        to.SetLocalScale(from.LocalScale());
        for (const auto& component : from.Components()) {
            // The copy is in no world yet, so adding runs no callbacks and the enabled flag is in
            // place before any can.
            Component& copy = to.Add(component->Type());
            copy.SetEnabled(component->IsEnabled());
            twins_.push_back({component->InstanceId(), &copy});
            components_.emplace_back(component.get(), &copy);
        }
        for (int i = 0; i < from.ChildCount(); ++i) CopyStructure(from.Child(i), to.AddChild(from.Child(i).Name()));
    }

    // An object without a twin lies outside the copied tree, and the reference to it is kept.
    Referable* Remap(Referable& original) override {
        const auto twin = std::ranges::lower_bound(twins_, original.InstanceId(), {}, &Twin::originalId);
        return twin != twins_.end() && twin->originalId == original.InstanceId() ? twin->copy : &original;
    }

    std::vector<Twin> twins_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace

// Takes a new copier each time, as its tables are never cleared.
std::unique_ptr<Node> CopyTree(const Node& original) { return TreeCopier().Copy(original); }

Ref<Node> Instantiate(const Node& original, Ref<Node> parent) {
    if (parent) return &parent->AddChild(CopyTree(original));
    return Instantiate(original, original.Position(), original.Rotation());
}

Ref<Node> Instantiate(const Node& original, Vec3 position, Quat rotation, Ref<Node> parent) {
    std::unique_ptr<Node> copy = CopyTree(original);
    if (parent) {
        // For a unit quaternion the conjugate is the inverse: below a parent turned by 30 degrees,
        // a wanted 90 about the same axis becomes a local 60.
        copy->SetLocalPose(parent->ToLocalPoint(position), glm::conjugate(parent->Rotation()) * rotation);
        return &parent->AddChild(std::move(copy));
    }
    copy->SetLocalPose(position, rotation);
    return &CurrentWorld().Adopt(std::move(copy));
}

}  // namespace Dunvark
