/*
 * Owns a framebuffer with a depth buffer and one colour buffer, and makes it anew when the wanted
 * size or sample count differs. With samples, colour goes into a renderbuffer that has to be
 * copied out. Without them it goes into a texture that later draws can sample.
 */
#include "Engine/Rendering/Private/RenderTarget.h"

namespace Dunvark {

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || target->size_ != size || target->samples_ != samples) target.emplace(size, samples);
    return *target;
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size_(size), samples_(samples) {
    // The attach calls act on the framebuffer that is bound, so this comes first. The new target
    // is still bound when the constructor ends.
    Bind();
    Attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (samples > 0) {
        Attach(multisampled_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        picture_.emplace(size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_->Id(), 0);
    }
}

void RenderTarget::Attach(const Gl::Renderbuffer& buffer, GLenum format, GLenum attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    // Zero samples gives ordinary storage, so the depth buffer takes the same path for both kinds
    // of target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, size_.x, size_.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
    glViewport(0, 0, size_.x, size_.y);
}

void RenderTarget::CopyOut(glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
    // Equal sizes need no filtering; only a real stretch is smoothed.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == size_ ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Dunvark
