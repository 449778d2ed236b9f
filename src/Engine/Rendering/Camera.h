#pragma once

#include <vector>

#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Looks along its node's z axis. Of the running base cameras, the one with the highest order fills the screen (the
/// one enabled last among equals), and the others cost nothing. Projection works without a display.
class Camera : public EngineComponent {
public:
    float fieldOfView = 60;  ///< vertical, degrees
    float nearPlane = 0.1f;  ///< m
    float farPlane = 1000;   ///< m
    LayerMask layers = LayerMask::All();
    int order = 0;
    bool draws = true;     ///< false for a camera that only projects
    bool overlay = false;  ///< drawn only as part of a base camera's stack
    /// Drawn over this camera's picture in turn, each in front of everything before it.
    std::vector<Ref<Camera>> stack;
    /// Above 0, the camera draws into a square texture of this many pixels a side, for a ModelRenderer to show.
    int textureSize = 0;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsDrawing() const { return IsRunning() && draws && layers.bits != 0; }
    /// Of the screen or the texture.
    Vec2 PixelSize() const;
    float Aspect() const;
    /// Half the width and height of the view, one metre ahead.
    Vec2 HalfExtent() const;
    Mat4 ViewProjection() const;

    // Points start at the bottom left. The third value is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }
};

}  // namespace Dunvark
