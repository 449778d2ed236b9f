#include "Engine/Physics/Private/BodyPose.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// m; less is the rounding error of a change of parent.
constexpr float SmallestMove = 2e-4f;
/// Degrees. A smaller turn between steps corrects the pose shown, as when a wheel is straightened every frame, and
/// must not wind the simulation back to that pose.
constexpr float LargestCorrection = 2;

}  // namespace

void BodyPose::Show(Node& node, float fraction) {
    node.SetPose(Lerp(previous_.position, current_.position, fraction),
                 fraction < 1 ? Slerp(previous_.rotation, current_.rotation, fraction) : current_.rotation);
    shown_ = {node.Position(), node.Rotation()};
}

void BodyPose::Follow(Node& node) {
    if (!AcceptPose(node)) return;
    if (Distance(node.Position(), shown_.position) > SmallestMove) TakePosition(node, false);
    if (node.Rotation() == shown_.rotation) return;

    if (Time().InPhysicsStep() || Angle(node.Rotation(), shown_.rotation) > LargestCorrection) {
        TakeRotation(node, Time().InPhysicsStep());
        return;
    }
    const Quat correction = node.Rotation() * Inverse(shown_.rotation);
    current_.rotation = glm::normalize(correction * current_.rotation);
    previous_.rotation = glm::normalize(correction * previous_.rotation);
    shown_.rotation = node.Rotation();
}

void BodyPose::Take(Node& node) {
    if (!AcceptPose(node)) return;
    TakePosition(node, false);
    TakeRotation(node, false);
}

void BodyPose::TakePosition(const Node& node, bool glide) {
    current_.position = shown_.position = node.Position();
    if (!glide) previous_.position = current_.position;
}

void BodyPose::TakeRotation(const Node& node, bool glide) {
    current_.rotation = shown_.rotation = node.Rotation();
    if (!glide) previous_.rotation = current_.rotation;
}

bool BodyPose::AcceptPose(Node& node) {
    if (IsFinite(node.Position()) && IsFinite(node.Rotation())) return true;
    Log::Error("{}: the rigid body refuses an invalid pose", node.Path());
    Show(node, 1);
    return false;
}

}  // namespace Dunvark
