/*
 * Starts SDL's video driver, opens a window or hidden surface and makes an OpenGL ES 3.0 context
 * for it. Each stage needs the one before, and a failure at any of them throws with advice for the
 * player. Afterwards the class converts between the desktop's points and real pixels, and carries
 * out changes of size and cursor.
 */
#include "Engine/Host/Private/GlWindow.h"

#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Host/Private/MutedStderr.h"

namespace Dunvark {
namespace {

[[noreturn]] void FailForLackOfGl() {
    throw std::runtime_error(fmt::format(
        "no OpenGL ES 3.0 context: install a graphics driver, such as libgl1-mesa-dri with libegl1 and libgles2 ({})",
        SDL_GetError()));
}

/// Without a display SDL quietly falls back on a driver that shows nothing.
bool FellBackOnBlindDriver() {
    // Call this only after the video subsystem has started, as SDL gives a null name before that.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A blind driver that was asked for by name is accepted, so setting SDL_VIDEODRIVER to "dummy"
    // still works.
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && (!requested || driver != requested);
}

}  // namespace

GlWindow::VideoDriver::VideoDriver(bool offscreen) {
    // Hints must be set before SDL starts. This one leaves SIGINT and SIGTERM to their usual
    // handling instead of turning them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Without this and the next hint, one finger or click would arrive twice, as a touch and as a
    // mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The override priority beats a driver named in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const MutedStderr muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (started && !FellBackOnBlindDriver()) return;
    if (offscreen) FailForLackOfGl();
    // The destructor does not run when the constructor throws, so SDL is shut down here.
    SDL_Quit();
    throw std::runtime_error("no display: start the game from a desktop, with DISPLAY or WAYLAND_DISPLAY set");
}

GlWindow::VideoDriver::~VideoDriver() { SDL_Quit(); }

GlWindow::GlWindow(const DisplayOptions& options)
    : offscreen_(options.mode != DisplayMode::Window),
      driver_(offscreen_),
      window_(Open(options)),
      context_(SDL_GL_CreateContext(Handle()), &SDL_GL_DeleteContext) {
    if (!context_) FailForLackOfGl();
    SDL_StopTextInput();  // or an input method would take the movement keys
}

GlWindow::WindowHandle GlWindow::Open(const DisplayOptions& options) {
    // SDL picks the window's pixel format as it creates the window, so the attributes have to come
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Dunvark", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                          options.height, flags);
    if (!window) FailForLackOfGl();
    return {window, &SDL_DestroyWindow};
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GL_GetDrawableSize(Handle(), &size.x, &size.y);
    return size;
}

// A window of 1280 points drawn with 2560 pixels gives 2. The lower bound of one keeps a window
// without size from dividing by zero.
Vec2 GlWindow::PixelsPerPoint() const {
    glm::ivec2 points(0);
    SDL_GetWindowSize(Handle(), &points.x, &points.y);
    return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

bool GlWindow::IsMinimised() const { return SDL_GetWindowFlags(Handle()) & SDL_WINDOW_MINIMIZED; }

void GlWindow::Resize(int width, int height) {
    if (!offscreen_) {
        // SDL sizes windows in points, so 1920 by 1080 pixels at a scale of 2 asks for 960 by 540.
        const glm::ivec2 points(Vec2(width, height) / glm::max(PixelsPerPoint(), 1.0f));
        SDL_SetWindowSize(Handle(), points.x, points.y);
        return;
    }
    // An off-screen surface keeps the size it was made with, so the context moves to a new one.
    WindowHandle resized = Open({DisplayMode::Offscreen, width, height});
    // The context must be on the new surface before the assignment below destroys the old one. If
    // the move fails, `window_` still holds the old surface.
    if (SDL_GL_MakeCurrent(resized.get(), context_.get()) != 0) FailForLackOfGl();
    window_ = std::move(resized);
}

void GlWindow::SetCursor(bool visible, bool locked) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    if (locked == cursorLocked_) return;
    // Noted before the attempt, so a refused capture is logged once and not tried again each frame
    // until the wish changes.
    cursorLocked_ = locked;
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) == 0) {
        Log::Info("Mouse {}", locked ? "captured" : "freed");
    } else {
        Log::Warning("The mouse cannot be captured: {}", SDL_GetError());
    }
}

}  // namespace Dunvark
