#pragma once

#include <memory>

#include <SDL.h>

#include "Engine/Core/Math.h"
#include "Engine/Host/DisplayOptions.h"

namespace Dunvark {

/// An SDL window, on or off screen, with a current OpenGL ES 3.0 context.
class GlWindow {
public:
    explicit GlWindow(const DisplayOptions& options);

    SDL_Window* Handle() const { return window_.get(); }
    glm::ivec2 PixelSize() const;
    /// Above one on a dense screen, where the desktop measures windows and the mouse in coarser points.
    Vec2 PixelsPerPoint() const;
    bool IsMinimised() const;
    void Resize(int width, int height);
    void SetCursor(bool visible, bool locked);

private:
    struct VideoDriver {
        explicit VideoDriver(bool offscreen);
        VideoDriver(const VideoDriver&) = delete;
        ~VideoDriver();
    };
    using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

    static WindowHandle Open(const DisplayOptions& options);

    bool offscreen_;
    VideoDriver driver_;
    WindowHandle window_;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_;
    bool cursorLocked_ = false;
};

}  // namespace Dunvark
