#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Host/DisplayOptions.h"

namespace Dunvark {

class GlWindow;

/// Which way up the screen is held. A landscape left screen has its top edge on the holder's left. A screen free to
/// turn is said to be on AutoRotation, which Display::Orientation never reports: it tells the way it is held now.
enum class ScreenOrientation { AutoRotation, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The screen that the game is shown on. Sizes are in pixels and never below one.
class Display {
public:
    struct Area {
        Vec2 min;
        Vec2 max;
    };

    /// Throws, with a one-line message, when the mode needs a display or a GL context that is not there.
    explicit Display(const DisplayOptions& options);
    ~Display();

    DisplayMode Mode() const { return mode_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return Vec2(width_, height_); }
    float Aspect() const { return Size().x / Size().y; }
    /// The area that no notch or system bar covers: all of a desktop's screen.
    Area SafeArea() const { return {Vec2(0), Size()}; }
    /// A window takes its new size when the desktop grants it; the other modes take it at once.
    void Resize(int width, int height);
    /// A window's is that of the monitor it is on; the other modes keep the one they were last given.
    ScreenOrientation Orientation() const { return orientation_; }
    /// Turns the screen of the modes without a window, as a handheld device would be turned.
    void Rotate(ScreenOrientation orientation);

    /// Whether this frame is to be drawn: not in mode None, nor while minimised.
    bool IsDrawing() const { return mode_ != DisplayMode::None && !minimised_; }
    /// Makes sure of a current OpenGL ES 3.0 context whose default framebuffer has the screen's size and 24 bits of
    /// depth. The context lasts as long as the display.
    void RequireGl();
    bool HasGl() const { return window_ != nullptr; }
    /// Shows what was drawn. Off screen it waits for the drawing to finish, and the picture stays readable.
    void Present();
    /// On by default.
    void SetVsync(bool on);

    /// Passes on what happened to the window, to Input() among others. Does nothing without a window.
    void PollEvents();

private:
    void ReadWindowState();

    DisplayMode mode_;
    int width_;
    int height_;
    bool minimised_ = false;
    ScreenOrientation orientation_ = ScreenOrientation::LandscapeLeft;
    std::unique_ptr<GlWindow> window_;
};

Display& Screen();

}  // namespace Dunvark
