#pragma once

#include <optional>

#include "Engine/Rendering/Private/Gl.h"

namespace Dunvark {

/// A colour and a depth buffer to draw into.
class RenderTarget {
public:
    /// Makes `target` anew unless it has this shape already.
    static RenderTarget& Fit(std::optional<RenderTarget>& target, glm::ivec2 size, int samples);

    RenderTarget(glm::ivec2 size, int samples);

    /// Also sets the viewport.
    void Bind() const;
    /// Copies the picture, stretched to `size`, into the framebuffer that is bound for drawing.
    void CopyOut(glm::ivec2 size) const;
    /// Null for a multisampled target.
    const Gl::Texture* Picture() const { return picture_ ? &*picture_ : nullptr; }

private:
    void Attach(const Gl::Renderbuffer& buffer, GLenum format, GLenum attachment) const;

    glm::ivec2 size_;
    int samples_;
    Gl::Framebuffer framebuffer_;
    Gl::Renderbuffer multisampled_;
    Gl::Renderbuffer depth_;
    std::optional<Gl::Texture> picture_;
};

}  // namespace Dunvark
