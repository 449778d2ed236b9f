#pragma once

#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/Private/Gl.h"
#include "Engine/Rendering/Private/View.h"

namespace Dunvark {

/// The sun's depth picture of what lies just ahead of the eye.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return size_; }
    /// Aims the map, binds it for drawing and clears it. Returns the sun's view.
    View Begin(const View& eye, const Atmosphere& atmosphere);
    /// Hands the map to a program that is in use.
    void Apply(const Gl::Program& program) const;

private:
    int size_;
    Gl::Texture depth_;
    Gl::Framebuffer framebuffer_;
    Mat4 viewProjection_{1};
    float texel_ = 0;  ///< m
};

}  // namespace Dunvark
