/*
 * Ties a controller's channels to scene nodes and poses those nodes relative to the rest poses
 * stored at binding. Apply starts from the stored rest and not from the node's present pose, so
 * offsets do not pile up from one call to the next. Release writes the rest back before it drops
 * the joints.
 */
#include "Engine/Animation/Private/Rig.h"

namespace Dunvark {
namespace {

/// Shown nodes come first: of several weapons below the arms, the one in hand is meant.
Ref<Node> FindJoint(Node& root, const std::string& name) {
    Ref<Node> shown;
    root.ForEachNode(Hidden::Skip, [&](Node& node) {
        if (!shown && node.Name() == name) shown = &node;
    });
    return shown ? shown : root.FindDescendant(name);
}

}  // namespace

void Rig::Bind(Node& root, const AnimationController& controller) {
    for (size_t i = 0; i < controller.channels.size(); ++i) {
        const auto& [name, property] = controller.channels[i];
        if (const Ref<Node> node = FindJoint(root, name)) JointOf(*node).channels[static_cast<size_t>(property)] = i;
    }
    bound_ = true;
}

// A node's rest pose is read only when its joint is first made; its position, rotation and scale
// channels then share that joint.
Rig::Joint& Rig::JointOf(Node& node) {
    for (Joint& joint : joints_) {
        if (joint.node.Get() == &node) return joint;
    }
    return joints_.emplace_back(Joint{&node, node.LocalPosition(), node.LocalRotation(), node.LocalScale(), {}});
}

void Rig::Release() {
    for (const Joint& joint : joints_) {
        if (!joint.node) continue;
        joint.node->SetLocalPose(joint.position, joint.rotation);
        // Apply changes the scale only of joints with a scale channel, so a scale set elsewhere on
        // other joints is left alone.
        if (joint.Channel(PoseProperty::Scale)) joint.node->SetLocalScale(joint.scale);
    }
    joints_.clear();
    bound_ = false;
}

void Rig::Apply(const PoseMixer& mixer) const {
    for (const Joint& joint : joints_) {
        Node* node = joint.node.Get();
        if (!node) continue;
        const auto move = joint.Channel(PoseProperty::Position);
        const auto turn = joint.Channel(PoseProperty::Rotation);
        // The rotation offset is multiplied on the right, so it turns about the joint's own rest
        // axes.
        node->SetLocalPose(move ? joint.position + Vec3(mixer.Offset(*move)) : joint.position,
                           turn ? joint.rotation * ToRotation(mixer.Offset(*turn)) : joint.rotation);
        if (const auto scale = joint.Channel(PoseProperty::Scale)) {
            node->SetLocalScale(joint.scale * Vec3(mixer.Offset(*scale)));
        }
    }
}

}  // namespace Dunvark
