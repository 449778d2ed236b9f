/*
 * Holds a node's pose relative to its parent and derives the world pose from it. The setters write
 * local values and mark the cached pose_ stale; those that take world values first convert them
 * through the parent. RefreshPose combines the parent's pose with the local values and clears the
 * mark. MarkPoseStale hands the mark down the tree, since the world pose of every descendant
 * builds on this one.
 */
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// Per axis; an axis scaled to nothing gives 0.
Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkPoseStale();
}

void Node::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition_ = position;
    // Both values are in place before the pose is marked, so a component told by OnMoved finds the
    // new position and rotation together.
    SetLocalRotation(rotation);
}

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocalPoint(position) : position); }

void Node::SetRotation(Quat rotation) {
    // The world rotation is parent times local, and for a unit quaternion the conjugate is the
    // inverse, so this solves for the local part.
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Mat4 Node::Matrix() const {
    const WorldPose& pose = Pose();
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    return {Vec4(axes[0] * pose.scale.x, 0), Vec4(axes[1] * pose.scale.y, 0), Vec4(axes[2] * pose.scale.z, 0),
            Vec4(pose.position, 1)};
}

Vec3 Node::ToWorldPoint(Vec3 local) const {
    const WorldPose& pose = Pose();
    return pose.position + pose.rotation * (pose.scale * local);
}

// Undoes ToWorldPoint in reverse order: with position x = 10, scale 2 and no rotation, local x = 3
// becomes 16, and (16 - 10) / 2 gives 3 again.
Vec3 Node::ToLocalPoint(Vec3 world) const { return Unscale(ToLocalDirection(world - Position()), Scale()); }

void Node::RefreshPose() const {
    if (parent_) {
        const WorldPose& above = parent_->Pose();
        pose_ = {above.position + above.rotation * (above.scale * localPosition_), above.rotation * localRotation_,
                 above.scale * localScale_};
    } else {
        pose_ = {localPosition_, localRotation_, localScale_};
    }
    poseStale_ = false;
}

void Node::RestorePose(const WorldPose& pose) {
    SetPose(pose.position, pose.rotation);
    // Measured against the present parent, so SetParent calls this after parent_ has changed. An
    // axis that the parent scales to 0 cannot be restored and gets 0.
    SetLocalScale(parent_ ? Unscale(pose.scale, parent_->Scale()) : pose.scale);
}

void Node::MarkPoseStale() {
    // Everything below a stale node is stale already.
    if (poseStale_) return;
    // Set before the callbacks, so that a component that moves this node from OnMoved without
    // reading its pose stops at the check above. For the same reason, further moves go unreported
    // until RefreshPose has cleared the mark.
    poseStale_ = true;
    if (watched_) {
        for (const auto& component : components_) {
            if (component->running_ && component->type_->watchesMoves) component->OnMoved();
        }
    }
    for (const auto& child : children_) child->MarkPoseStale();
}

}  // namespace Dunvark
