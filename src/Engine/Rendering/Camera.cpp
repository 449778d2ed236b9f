/*
 * Registers running cameras with the render scene and converts between world, viewport and screen.
 * The conversions share HalfExtent(), the view's half size at one metre, so picture and picking
 * agree.
 */
#include "Engine/Rendering/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Fields.h"
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Private/RenderScene.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Camera);

void Camera::DeclareFields(Fields& fields) {
    FIELD(fieldOfView);
    FIELD(nearPlane);
    FIELD(farPlane);
    FIELD(layers);
    FIELD(order);
    FIELD(draws);
    FIELD(overlay);
    FIELD(stack);
    FIELD(textureSize);
}

void Camera::OnEnable() { Graphics().Scene().cameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(Graphics().Scene().cameras, Ref(this)); }

Vec2 Camera::PixelSize() const {
    // At least one pixel a side keeps Aspect() from dividing by zero when the screen has no size.
    return textureSize > 0 ? Vec2(static_cast<float>(textureSize)) : glm::max(Vec2(Screen().Size()), 1.0f);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const {
    // A field of view of 60 degrees gives tan(30°), about 0.577.
    const float height = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * Deg2Rad / 2);
    return {height * Aspect(), height};
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * nearPlane;
    const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    // Applied right to left: a point is moved relative to the eye, turned into the camera's axes,
    // then projected.
    return glm::translate(projection * glm::mat4_cast(Inverse(GetNode().Rotation())), -GetNode().Position());
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = GetNode().ToLocalDirection(point - GetNode().Position());
    // Keeps the divisor away from zero near the camera's plane; the returned distance stays
    // unclamped.
    const float depth = Sign(local.z) * std::max(std::abs(local.z), TinyLength);
    return {Vec2(local) / (HalfExtent() * depth) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // The viewport's middle, 0.5, maps to 0 and its edges to -1 and 1, then the offset grows with
    // distance.
    const Vec3 local = Vec3((Vec2(point) * 2.0f - 1.0f) * HalfExtent(), 1) * point.z;
    return GetNode().Position() + GetNode().ToWorldDirection(local);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Left unnormalized, with a depth of 1, so that multiplying by nearPlane lands exactly on the
    // near plane.
    const Vec3 ahead = GetNode().ToWorldDirection(Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1));
    return {GetNode().Position() + ahead * nearPlane, Normalized(ahead)};
}

}  // namespace Dunvark
