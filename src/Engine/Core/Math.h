#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward. Lengths are metres and angles are degrees.
// Interpolation factors are clamped to 0..1 unless a name says otherwise.
namespace Dunvark {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline const Quat NoRotation{1, 0, 0, 0};

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
/// A vector shorter than this has no direction.
inline constexpr float TinyLength = 1e-5f;

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< of unit length

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

// Numbers

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
/// -1 for a negative value, otherwise 1; zero counts as positive.
inline float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
inline bool IsFinite(float value) { return std::isfinite(value); }
/// Halves go to the even neighbour. Saturates at the ends of int's range; 0 for NaN.
int RoundToInt(float value);
/// Wraps `value` into 0..length, `length` itself excluded; 0 when the length is not positive.
float Repeat(float value, float length);

inline float LerpUnclamped(float a, float b, float t) { return a * (1 - t) + b * t; }
inline float Lerp(float a, float b, float t) { return std::lerp(a, b, Clamp01(t)); }
/// Where `value` lies between a and b, 0..1; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }
/// Steps by at most `maxDelta` and never past the target.
float MoveTowards(float current, float target, float maxDelta);
/// A critically damped spring that takes about `smoothTime` to arrive. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

// Angles: each goes the short way round.

/// The turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

// Vectors

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
inline float SqrLength(Vec2 v) { return Dot(v, v); }
inline float SqrLength(Vec3 v) { return Dot(v, v); }
inline float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }
inline float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
inline float Distance(Vec3 a, Vec3 b) { return Length(b - a); }
inline bool IsFinite(Vec2 v) { return IsFinite(v.x) && IsFinite(v.y); }
inline bool IsFinite(Vec3 v) { return IsFinite(v.x) && IsFinite(v.y) && IsFinite(v.z); }
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);
/// The part of `v` along `direction`, which may have any length.
Vec3 Project(Vec3 v, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);

/// 0..180; 0 when either vector is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Positive when the turn goes from x towards y.
float SignedAngle(Vec2 from, Vec2 to);
/// The whole angle between the vectors, signed as AngleAxis turns about `axis`: about up, right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

inline Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a * (1 - t) + b * t; }
inline Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) { return a * (1 - t) + b * t; }
inline Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t) { return a * (1 - t) + b * t; }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(Vec2(a), Vec2(b), t), Lerp(a.z, b.z, t)}; }
inline Vec4 Lerp(Vec4 a, Vec4 b, float t) { return {Lerp(Vec3(a), Vec3(b), t), Lerp(a.w, b.w, t)}; }
/// Where the point of the segment nearest to `point` lies, 0..1.
float InverseLerp(Vec2 a, Vec2 b, Vec2 point);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);
/// Turns the direction evenly and interpolates the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
/// Turns by at most `maxDegrees` and changes the length by at most `maxLengthDelta`.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthDelta = 0);

// Rotations

/// Applies z, then x, then y. Positive pitch (x) looks down, positive yaw (y) turns right.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation whose z axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline bool IsFinite(Quat q) { return IsFinite(Vec3(q.x, q.y, q.z)) && IsFinite(q.w); }
/// 0..180.
float Angle(Quat a, Quat b);
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace Dunvark
