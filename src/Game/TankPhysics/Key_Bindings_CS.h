/*
 * Holds the touch state that on-screen controls write and the input components poll, all static so
 * that neither side needs an instance. The flags tell that a button is held, not that it was just
 * pressed, so a reader wanting one action per press must remember the previous value, as
 * Game_Controller_CS does.
 */
#pragma once

#include "Engine/Input/InputState.h"

namespace Dunvark::Maruvel::Dravik {

/// The buttons through which the game works the selected tank. Positions are in pixels.
struct Key_Bindings_CS {
    static inline Key quitKeyCode = Key::Escape;

    static inline bool IsForwardButtonPressing = false;
    static inline bool IsBackwardButtonPressing = false;
    static inline bool IsLeftButtonPressing = false;
    static inline bool IsRightButtonPressing = false;
    static inline bool IsStopButtonPressing = false;
    static inline bool IsFireButtonPressing = false;
    static inline bool IsSwitchButtonPressing = false;
    static inline bool IsPauseButtonPressing = false;

    static inline bool IsLockButtonPressing = false;
    static inline Vec2 LockButtonUpPosition{0};

    static inline bool IsAimButtonPressing = false;
    static inline Vec2 AimButtonStartPosition{0};
    static inline int AimButtonFingerID = 0;

    static inline bool IsCameraButtonPressing = false;
    static inline Vec2 CameraButtonStartPosition{0};
    static inline int CameraButtonFingerID = 0;

    static inline bool IsZoomButtonPressing = false;
    static inline Vec2 ZoomButtonStartPosition{0};
    static inline int ZoomButtonFingerID = 0;

    // Unlike the stored flags, this asks the input state at each call, and follows quitKeyCode if
    // that is reassigned.
    static bool IsQuitKeyDown() { return Input().WasPressed(quitKeyCode); }
};

}  // namespace Dunvark::Maruvel::Dravik
