#pragma once

#include "Engine/Rendering/DrawStats.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/Private/Gl.h"
#include "Engine/Rendering/Private/View.h"

namespace Dunvark {

/// Fills what the opaque meshes left uncovered with sky, sun and clouds.
class SkyPass {
public:
    void Draw(const View& view, const Atmosphere& atmosphere, DrawStats& stats) const;

private:
    Gl::Program sky_{"Sky"};
    Gl::Program clouds_{"Clouds"};
    Gl::VertexArray noInputs_;
};

}  // namespace Dunvark
