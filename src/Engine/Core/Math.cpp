/*
 * Implements the engine's interpolation, angle, vector and rotation helpers. Templates shared by
 * floats and vectors do the stepping and damping, and the public overloads forward to them. The
 * rotation functions build on two pieces, the angle between directions and the axis of the turn,
 * which AngleAxis joins into a quaternion. Inputs without a direction are caught early, so they
 * yield zero, no rotation or a plain interpolation instead of a division by zero.
 */
#include "Engine/Core/Math.h"

namespace Dunvark {
namespace {

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;
// Bounds the spring's frequency, 2 / smoothTime, when the caller passes zero or a negative time.
constexpr float MinSmoothSeconds = 1e-4f;
/// Below this cosine of the pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr double GimbalLockCosine = 1e-4;
/// Degrees; an Euler angle this close to zero reads as 0, never as 359.9999.
constexpr double EulerNoise = 1e-4;

// The templates serve floats and vectors alike.

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > TinyLength ? v / length : V(0);
}

template <class V>
V Shortened(V v, float maxLength) {
    const float length = glm::length(v);
    // The test for a positive length matters when maxLength is negative: a zero vector would
    // otherwise be divided by zero.
    return length > maxLength && length > 0 ? v / length * maxLength : v;
}

template <class V>
V Stepped(V current, V target, float maxDistance) {
    const V offset = target - current;
    const float distance = glm::length(offset);
    // Returns the target itself once it is in reach, so repeated steps end exactly on it: from 2
    // to 10 by 3 goes 5, 8, 10.
    return distance <= maxDistance || distance == 0 ? target : current + offset / distance * maxDistance;
}

template <class V>
float ShareAlong(V a, V b, V point) {
    // The dot product over the squared length gives the share without a square root. For a segment
    // from (0, 0) to (4, 0) and the point (3, 5) that is 12 / 16 = 0.75.
    return InverseLerp(0.0f, SqrLength(b - a), Dot(point - a, b - a));
}

/// The exact motion of a critically damped spring, so the result does not depend on the frame rate.
template <class V>
V Damped(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, MinSmoothSeconds);
    const float frequency = 2 / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Capping the stretch limits the speed: the spring then pulls towards current - stretch, a
    // point nearer than the target.
    const V stretch = Shortened(current - target, maxSpeed * smoothTime);
    const V drift = (velocity + stretch * frequency) * deltaTime;
    const V next = current - stretch + (stretch + drift) * decay;
    // Positive when the step ends beyond the target: from 0 to 10 with next at 11, 10 * 1 > 0, so
    // the result snaps to 10 and the velocity is cleared.
    const bool overshot = glm::dot(target - current, next - target) > 0;
    velocity = overshot ? V(0) : (velocity - drift * frequency) * decay;
    return overshot ? target : next;
}

/// The axis of the shortest turn between two directions. Opposite ones turn about the vertical if they can.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    from = Normalized(from);
    // Parallel directions have no cross product, so the second candidate is the part of up
    // perpendicular to `from`. A vertical `from` leaves nothing of it, and then the right axis is
    // perpendicular.
    for (const Vec3 axis : {Cross(from, Normalized(to)), ProjectOnPlane(Axis::Up, from)}) {
        if (Length(axis) > TinyLength) return axis;
    }
    return Axis::Right;
}

bool HaveDirections(Vec3 a, Vec3 b) { return Length(a) > TinyLength && Length(b) > TinyLength; }

float ToEulerAngle(double radians) {
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < EulerNoise ? 0 : Repeat(static_cast<float>(degrees), FullTurn);
}

}  // namespace

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let NaN through, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    // Clamps in double because float cannot hold int's maximum exactly.
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // fmod keeps the sign of the value, so -30 in 360 stays -30 and needs one length added to give
    // 330.
    float wrapped = std::fmod(value, length);
    if (wrapped < 0) wrapped += length;
    // Adding the length to a tiny negative remainder can round up to the length itself, which has
    // to read as 0.
    return wrapped < length ? wrapped : 0;
}

float MoveTowards(float current, float target, float maxDelta) { return Stepped(current, target, maxDelta); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    return Damped(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float DeltaAngle(float from, float to) {
    // The remainder is taken from the nearest multiple of 360: from 350 to 10, -340 becomes 20. A
    // half turn comes out as 180 whichever way it was given.
    const float delta = std::remainder(to - from, FullTurn);
    return delta == -HalfTurn ? HalfTurn : delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Moves the target to the equivalent angle nearest to `current`, so 350 heading for 10 aims at
    // 370.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }
Vec2 ClampLength(Vec2 v, float maxLength) { return Shortened(v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return Shortened(v, maxLength); }

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

// A normal without direction projects to zero, which leaves `v` unchanged.
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

// Both arguments scale with the two lengths, so neither vector needs normalizing, and atan2 stays
// precise near 0 and 180, where an arccosine does not.
float Angle(Vec3 a, Vec3 b) { return HaveDirections(a, b) ? std::atan2(Length(Cross(a, b)), Dot(a, b)) * Rad2Deg : 0; }

float SignedAngle(Vec2 from, Vec2 to) { return SignedAngle(Vec3(from, 0), Vec3(to, 0), Axis::Forward); }
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float InverseLerp(Vec2 a, Vec2 b, Vec2 point) { return ShareAlong(a, b, point); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) { return Stepped(current, target, maxDistance); }

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (!HaveDirections(a, b)) return Lerp(a, b, t);
    // Direction and length are blended apart: halfway from (2, 0, 0) to (0, 0, 4) is a 45 degree
    // turn with length 3.
    return AngleAxis(Angle(a, b) * Clamp01(t), TurnAxis(a, b)) * Normalized(a) * Lerp(Length(a), Length(b), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthDelta) {
    // With the default maxLengthDelta of 0, a vector without direction stays where it is.
    if (!HaveDirections(current, target)) return MoveTowards(current, target, maxLengthDelta);
    const Quat turn = AngleAxis(std::min(Angle(current, target), maxDegrees), TurnAxis(current, target));
    return turn * Normalized(current) * MoveTowards(Length(current), Length(target), maxLengthDelta);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * Deg2Rad;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    // The columns of the matrix are the rotated right, up and forward axes.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch and never negative, so pitch stays within 90 degrees of
    // level; looking up 30 degrees reads as 330.
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = ToEulerAngle(std::atan2(-forward.y, level));
    // Puts the whole remaining turn into yaw and leaves roll at 0.
    if (level < GimbalLockCosine) return {pitch, ToEulerAngle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToEulerAngle(std::atan2(forward.x, forward.z)), ToEulerAngle(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // `right` vanishes when `forward` is zero or parallel to `up`; the shortest turn from the z
    // axis then stands in.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    // Up is rebuilt from the other two axes, so the `up` passed in need not be perpendicular to
    // `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? NoRotation : glm::angleAxis(degrees * Deg2Rad, axis);
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurnAxis(from, to)); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute w picks the shorter
    // turn: 270 degrees reads as 90. Inverse is a conjugate, so both inputs must be of unit
    // length.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * Rad2Deg;
}

Quat Lerp(Quat a, Quat b, float t) {
    t = Clamp01(t);
    // Flips `b` when it lies in the opposite half, so the blend takes the short way.
    return glm::normalize(a * (1 - t) + b * (t * Sign(glm::dot(a, b))));
}

Quat Slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Two rotations 90 degrees apart with a limit of 30 give a factor of 1/3. The zero test guards
    // the division when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

}  // namespace Dunvark
