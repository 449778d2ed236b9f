/*
 * Turns a camera into what drawing needs to know: planes to cull against and the error that detail
 * may have. ForShadows derives the sun's view from the eye's and culls by the sides of both.
 * Transformed and ChooseLevel serve the same path, giving bounds in the world and the plainest
 * model level that the error permits.
 */
#include "Engine/Rendering/Private/View.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// A taller picture gets no more triangles than one of this many pixels.
constexpr float DetailHeight = 720;
/// How much plainer than the things themselves their shadows may be.
constexpr float ShadowCoarseness = 4;

}  // namespace

// The error becomes a share of the view's height: 1.5 pixels at a half extent of 0.5 and a height
// of 1440 give 1.5 * 1 / 720, about 0.002.
View::View(const Camera& camera, float pixelHeight, float errorPixels)
    : purpose(camera.textureSize > 0 ? Purpose::Texture : Purpose::Screen),
      eye(camera.GetNode().Position()),
      rotation(camera.GetNode().Rotation()),
      halfExtent(camera.HalfExtent()),
      layers(camera.layers),
      errorAngle_(errorPixels * 2 * halfExtent.y / std::min(pixelHeight, DetailHeight)) {
    SetViewProjection(camera.ViewProjection());
}

View View::ForShadows(const Mat4& sunViewProjection, Vec3 sunDirection, float texel) const {
    View view = *this;
    view.purpose = Purpose::Shadow;
    view.SetViewProjection(sunViewProjection);
    // These are still the eye's planes, while the first six of the copy already hold the sun's.
    for (size_t side = 0; side < 6; ++side) {
        // What lies outside a side casts no shadow inside unless the light enters through that side.
        if (Dot(Vec3(planes_[side]), sunDirection) <= 0) view.planes_[6 + side] = planes_[side];
    }
    view.errorAngle_ *= ShadowCoarseness;
    view.leastError_ = texel;
    return view;
}

void View::SetViewProjection(const Mat4& matrix) {
    viewProjection = matrix;
    // A point is inside when its clip x, y and z lie between -w and w, so each plane is the last
    // row plus or minus another. Normals point inwards and are not of unit length, which is enough
    // for a test of sign.
    const Mat4 rows = glm::transpose(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[axis * 2] = rows[3] + rows[axis];
        planes_[axis * 2 + 1] = rows[3] - rows[axis];
    }
}

// Adds the box's reach along the normal to its centre's value, so only a box wholly outside one
// plane is rejected. One near a corner may pass unseen.
bool View::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(planes_, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return Dot(normal, bounds.center) + plane.w + Dot(glm::abs(normal), bounds.HalfSize()) >= 0;
    });
}

// The result is again an axis-aligned box, so turning can enlarge it: a unit square turned by 45
// degrees needs a side of about 1.41.
Bounds Transformed(const Bounds& bounds, const Mat4& transform) {
    Vec3 size(0);
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(transform[axis])) * bounds.size[axis];
    return {Vec3(transform * Vec4(bounds.center, 1)), size};
}

size_t ChooseLevel(const Model& model, Vec3 scale, float error) {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Levels must be in order of growing error, as the loop stops at the first that is too plain.
    // Errors of 0, 0.02 and 0.1 at scale 2 with 0.05 allowed give level 1, since 0.04 fits and 0.2
    // does not.
    size_t level = 0;
    while (level + 1 < model.levels.size() && model.levels[level + 1].error * largest <= error) ++level;
    // An empty level is replaced by the one before it, so the model does not vanish here.
    return level > 0 && model.levels[level].mesh.indices.empty() ? level - 1 : level;
}

}  // namespace Dunvark
