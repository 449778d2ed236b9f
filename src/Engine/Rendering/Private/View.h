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

    /// The same eye's choice of detail, for what is in the sun's box and can cast into this view. `texel` is in metres.
    View ForShadows(const Mat4& sunViewProjection, Vec3 sunDirection, float texel) const;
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

    /// Facing inwards. The last six are only for shadows; a plane of zeros lets everything through.
    std::array<Vec4, 12> planes_{};
    float errorAngle_;
    float leastError_ = 0;
};

/// The box around a transformed box.
Bounds Transformed(const Bounds& bounds, const Mat4& transform);
/// The plainest level that is within `error` metres of the model when it is drawn at `scale`. Never the empty one:
/// when a thing drops out depends on whether it stands alone or is a piece of a figure.
size_t ChooseLevel(const Model& model, Vec3 scale, float error);

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace Dunvark
