#include "Engine/Animation/TwoBoneSolve.h"

#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float KSqrEpsilon = 1e-8f;  ///< the least squared length of a usable bend axis
/// As a share of the limb's squared length: a straighter limb has no side to turn towards the hint.
constexpr float MinSqrBend = 0.001f;

void Turn(Node& node, Quat rotation) { node.SetRotation(rotation * node.Rotation()); }

/// The limb's own bend, or for a straight limb the best that the hint or the goal offers.
Vec3 BendAxis(Vec3 upper, Vec3 lower, Vec3 toHint, Vec3 toGoal) {
    for (const Vec3 side : {upper, toHint, toGoal}) {
        const Vec3 axis = Cross(side, lower);
        if (SqrLength(axis) >= KSqrEpsilon) return Normalized(axis);
    }
    // An axis along the limb would only twist it.
    const Vec3 across = Normalized(ProjectOnPlane(Axis::Up, lower));
    return across == Vec3(0) ? Axis::Right : across;
}

void SwingToHint(Node& root, Vec3 toMiddle, Vec3 toTip, Vec3 toHint, float limbLength, float weight) {
    if (SqrLength(toTip) == 0) return;
    const Vec3 bend = ProjectOnPlane(toMiddle, toTip);
    if (SqrLength(bend) <= limbLength * limbLength * MinSqrBend) return;
    // About the limb's own line, so that the tip stays put even for a hint straight opposite the bend.
    Quat swing = AngleAxis(SignedAngle(bend, ProjectOnPlane(toHint, toTip), toTip), toTip);
    swing = Quat(swing.w, swing.x * weight, swing.y * weight, swing.z * weight);
    Turn(root, glm::normalize(swing));
}

}  // namespace

float TriangleAngle(float a, float b, float c) {
    if (b * c == 0) return Pi;
    return std::acos(std::clamp((b * b + c * c - a * a) / (2 * b * c), -1.0f, 1.0f));
}

void SolveTwoBones(Node& root, Node& middle, Node& tip, const LimbGoal& goal) {
    const Quat tipRotation = Lerp(tip.Rotation(), goal.rotation, goal.rotationWeight);
    const Vec3 origin = root.Position();
    const Vec3 upper = middle.Position() - origin;
    const Vec3 lower = tip.Position() - middle.Position();
    const Vec3 toGoal = Lerp(tip.Position(), goal.position, goal.positionWeight) - origin;
    const float hintWeight = goal.hint ? Clamp01(goal.hintWeight) : 0;
    const Vec3 toHint = hintWeight > 0 ? *goal.hint - origin : Vec3(0);

    const float oldAngle = TriangleAngle(Length(upper + lower), Length(upper), Length(lower));
    const float newAngle = TriangleAngle(Length(toGoal), Length(upper), Length(lower));
    Turn(middle, AngleAxis((oldAngle - newAngle) * Rad2Deg, BendAxis(upper, lower, toHint, toGoal)));
    Turn(root, FromToRotation(tip.Position() - origin, toGoal));
    if (hintWeight > 0) {
        SwingToHint(root, middle.Position() - origin, tip.Position() - origin, toHint, Length(upper) + Length(lower),
                    hintWeight);
    }
    tip.SetRotation(tipRotation);
}

}  // namespace Dunvark
