/*
 * Drains SDL's queue and hands each event to Input(), or to App() when it asks to quit. SDL
 * measures from the top left and partly in points, while the input state is given pixels counted
 * from the bottom left, so the helpers convert positions on the way.
 */
#include "Engine/Host/Private/EventPump.h"

#include "Engine/Host/Application.h"
#include "Engine/Host/Private/GlWindow.h"
#include "Engine/Input/InputState.h"

namespace Dunvark {
namespace {

// With two pixels per point and a window 720 pixels high, a y of 10 points is 20 pixels from the
// top and comes out as 700.
Vec2 MousePixel(const GlWindow& window, int x, int y) {
    const Vec2 fromTop = Vec2(x, y) * window.PixelsPerPoint();
    return {fromTop.x, static_cast<float>(window.PixelSize().y) - fromTop.y};
}

void SendKey(const SDL_KeyboardEvent& event) {
    // The scancode is cast as it is, so the values of Key must match SDL's scancodes. Repeats are
    // dropped because a held key has gone down just once.
    if (!event.repeat) Input().SendKey(static_cast<Key>(event.keysym.scancode), event.state == SDL_PRESSED);
}

void SendMotion(const GlWindow& window, const SDL_MouseMotionEvent& motion) {
    if (SDL_GetRelativeMouseMode()) {
        // A captured mouse has no useful position, so its movement is sent instead, with y turned
        // to point up.
        Input().SendMouseMove(Vec2(motion.xrel, -motion.yrel));
    } else {
        Input().SendMousePosition(MousePixel(window, motion.x, motion.y));
    }
}

void SendButton(const GlWindow& window, const SDL_MouseButtonEvent& event) {
    const std::optional<Key> button = MouseButtonFromNumber(event.button);
    if (!button) return;
    // The position goes first, so that the press lands where the click happened.
    if (!SDL_GetRelativeMouseMode()) Input().SendMousePosition(MousePixel(window, event.x, event.y));
    Input().SendKey(*button, event.state == SDL_PRESSED);
}

void SendFinger(const GlWindow& window, const SDL_TouchFingerEvent& finger, TouchPhase phase) {
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a track pad
    // The mask keeps real fingers below FirstStandInFinger, clear of the ids from there up. It
    // works only while that constant is a power of two.
    const int id = static_cast<int>(finger.fingerId & (FirstStandInFinger - 1));
    // SDL gives fingers as fractions of the window, so a y of 0.25 in a height of 800 becomes 600.
    Input().SendTouch(id, phase, Vec2(finger.x, 1 - finger.y) * Vec2(window.PixelSize()));
}

void SendWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input().SendFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input().SendFocus(false);
}

void Send(const GlWindow& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return App().RequestQuit();
        case SDL_WINDOWEVENT: return SendWindowEvent(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return SendKey(event.key);
        case SDL_MOUSEMOTION: return SendMotion(window, event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return SendButton(window, event.button);
        case SDL_MOUSEWHEEL: return Input().SendWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return SendFinger(window, event.tfinger, TouchPhase::Down);
        case SDL_FINGERMOTION: return SendFinger(window, event.tfinger, TouchPhase::Move);
        case SDL_FINGERUP: return SendFinger(window, event.tfinger, TouchPhase::Up);
        default: return;
    }
}

}  // namespace

void PumpEvents(const GlWindow& window) {
    for (SDL_Event event; SDL_PollEvent(&event);) Send(window, event);
}

}  // namespace Dunvark
