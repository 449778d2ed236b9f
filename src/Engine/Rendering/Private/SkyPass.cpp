/*
 * Draws a sky over the whole view and then, if the atmosphere has clouds, a set of instanced
 * clouds blended over it. Both programs get the same view and colours through Use and read no
 * vertex buffers. Depth writes and culling are off when Draw returns, so whatever follows sets the
 * state it needs.
 */
#include "Engine/Rendering/Private/SkyPass.h"

#include "Engine/Core/Clock.h"

namespace Dunvark {
namespace {

constexpr int CloudCount = 18;
constexpr double CloudDrift = 0.002;  // radians a second

void Use(const Gl::Program& program, const View& view, const Atmosphere& atmosphere) {
    program.Use();
    program.Set("eyeRotation", glm::mat4_cast(view.rotation));
    program.Set("halfExtent", view.halfExtent);
    program.Set("horizonColor", Rgb(atmosphere.horizonColor));
    program.Set("sunColor", Rgb(atmosphere.sunColor));
}

}  // namespace

void SkyPass::Draw(const View& view, const Atmosphere& atmosphere, DrawStats& stats) const {
    // Core OpenGL wants a vertex array bound for a draw, even one that reads nothing from it.
    noInputs_.Bind();
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    Use(sky_, view, atmosphere);
    sky_.Set("zenithColor", Rgb(atmosphere.zenithColor));
    sky_.Set("toSun", -Normalized(atmosphere.sunDirection));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Four corners in a strip make two triangles, so 2 here and 2 * 18 = 36 for the clouds.
    stats.CountDraw(2);
    if (atmosphere.clouds <= 0) return;

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Use(clouds_, view, atmosphere);
    clouds_.Set("opacity", atmosphere.clouds);
    // Multiplied as a double and narrowed last, which keeps precision in long sessions: 1000 s
    // gives 2 radians.
    clouds_.Set("drift", static_cast<float>(Time().Now() * CloudDrift));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, CloudCount);
    stats.CountDraw(2 * CloudCount);
}

}  // namespace Dunvark
