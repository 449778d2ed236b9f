#pragma once

#include <array>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/LayerMask.h"

namespace Dunvark {

class Camera;
struct Model;

/// What one pass sees, and how finely.
struct View {
    enum class Purpose { Screen, Texture, Shadow };

    View(const Camera& camera, float pixelHeight, float errorPixels);

    /// The same eye's choice of detail, but culled against the sun's box. `texel` is in metres.
    View ForShadows(const Mat4& sunViewProjection, float texel) const;
    bool Sees(const Bounds& bounds) const;
    float DistanceTo(const Bounds& bounds) const { return Distance(bounds.ClosestPoint(eye), eye); }
    /// The size in metres of what may be left out at that distance.
    float ErrorAt(float distance) const { return std::max(distance * errorAngle_, leastError_); }

    Purpose purpose;
    Mat4 viewProjection;
    Vec3 eye;
    Quat rotation;
    Vec2 halfExtent;  ///< one metre ahead
    LayerMask layers;

private:
    void SetViewProjection(const Mat4& matrix);

    std::array<Vec4, 6> planes_;
    float errorAngle_;
    float leastError_ = 0;
};

/// The box around a transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);
/// The plainest level that is within `error` metres of the model when it is drawn at `scale`.
size_t ChooseLevel(const Model& model, Vec3 scale, float error);

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace Dunvark
