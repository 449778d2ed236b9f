/*
 * Keeps the screen's size and orientation for three modes, and owns the GL window behind them.
 * With a real window the desktop has the last word, so the fields are read back from it after each
 * round of events. In the other modes the fields are set directly, and a hidden GL surface follows
 * them once one has been made.
 */
#include "Engine/Host/Display.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "Engine/Host/Private/EventPump.h"
#include "Engine/Host/Private/GlWindow.h"
#include "Engine/Input/InputState.h"

namespace Dunvark {
namespace {

ScreenOrientation OrientationOf(SDL_DisplayOrientation orientation) {
    switch (orientation) {
        case SDL_ORIENTATION_PORTRAIT: return ScreenOrientation::Portrait;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitUpsideDown;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeRight;
        default: return ScreenOrientation::LandscapeLeft;  // also a monitor that does not say
    }
}

}  // namespace

Display::Display(const DisplayOptions& options)
    : mode_(options.mode), width_(std::max(options.width, 1)), height_(std::max(options.height, 1)) {
    // Mode None goes without a context until something calls RequireGl().
    if (mode_ == DisplayMode::Offscreen) RequireGl();
    if (mode_ != DisplayMode::Window) return;
    window_ = std::make_unique<GlWindow>(options);
    SetVsync(true);
    ReadWindowState();
}

Display::~Display() = default;

// In window mode the fields are left alone here. ReadWindowState() takes the new size up at a
// later PollEvents(), once the desktop has granted it.
void Display::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window_) window_->Resize(width, height);
    if (mode_ == DisplayMode::Window) return;
    width_ = width;
    height_ = height;
}

void Display::Rotate(ScreenOrientation orientation) {
    if (mode_ != DisplayMode::Window) orientation_ = orientation;
}

void Display::RequireGl() {
    if (!window_) window_ = std::make_unique<GlWindow>(DisplayOptions{DisplayMode::Offscreen, width_, height_});
}

void Display::Present() {
    if (mode_ == DisplayMode::Window) {
        SDL_GL_SwapWindow(window_->Handle());
    } else if (window_) {
        // There is nothing to swap off screen, so this waits for the drawing instead.
        glFinish();
    }
}

void Display::SetVsync(bool on) {
    if (mode_ == DisplayMode::Window) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Display::PollEvents() {
    if (mode_ != DisplayMode::Window) return;
    window_->SetCursor(Input().IsCursorVisible(), Input().IsCursorLocked() || Input().IsMouseCaptured());
    PumpEvents(*window_);
    ReadWindowState();
}

void Display::ReadWindowState() {
    const glm::ivec2 size = window_->PixelSize();
    // A window without area counts as minimised. The last real size is then kept, so Aspect() does
    // not divide by zero.
    minimised_ = window_->IsMinimised() || size.x < 1 || size.y < 1;
    orientation_ = OrientationOf(SDL_GetDisplayOrientation(SDL_GetWindowDisplayIndex(window_->Handle())));
    if (minimised_) return;
    width_ = size.x;
    height_ = size.y;
}

}  // namespace Dunvark
