#include "Engine/Rendering/Private/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Dunvark {
namespace {

constexpr int TextureUnit = 1;
/// The map's half width as a share of the shadow distance; the rest is how far ahead of the eye its middle lies.
constexpr float RadiusShare = 0.6f;
/// How far towards the sun a tower may stand and still cast into the map, m.
constexpr float CasterReach = 150;

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size), depth_(size, size, GL_DEPTH_COMPONENT16) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(none);
}

View ShadowMap::Begin(const View& eye, const Atmosphere& atmosphere) {
    // A fixed size and steps of whole texels keep the edges of shadows still while the eye moves and turns.
    const float radius = atmosphere.shadowDistance * RadiusShare;
    texel_ = 2 * radius / static_cast<float>(size_);
    const Quat toSun = Inverse(LookRotation(atmosphere.sunDirection));
    const Vec3 ahead = eye.eye + eye.rotation * Axis::Forward * (atmosphere.shadowDistance - radius);
    const Vec3 middle = glm::round(toSun * ahead / texel_) * texel_;
    const Mat4 box = glm::orthoLH_NO(-radius, radius, -radius, radius, -radius - CasterReach, 2 * radius);
    viewProjection_ = glm::translate(box, -middle) * glm::mat4_cast(toSun);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    return eye.ForShadows(viewProjection_, atmosphere.sunDirection, texel_);
}

void ShadowMap::Apply(const Gl::Program& program) const {
    depth_.Bind(TextureUnit);
    program.Set("shadowMap", TextureUnit);
    program.Set("sunViewProjection", viewProjection_);
    program.Set("shadowTexelMetres", texel_);
    program.Set("shadowTexel", 1 / static_cast<float>(size_));
}

}  // namespace Dunvark
