#pragma once

#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Rect;
struct PointerEvent;

/// Turns drags into look input. Each `Pad` has statics of its own.
template <class Pad>
class LookPadBase : public Component {
public:
    static inline float RotX = 0;  ///< degrees, gathered from the changes of the position
    static inline float RotY = 0;
    static inline float PositionX = 0;  ///< from the start of the drag, in units of `stickMovement`
    static inline float PositionY = 0;

    float sensitivity = 1;         ///< of the position
    float deltaInputSen = 0.07f;   ///< look input for a pixel of drag
    float rotationYMaxAngle = 45;  ///< degrees

    /// This frame's drag: the same for every step of the frame, and zero in a frame without one.
    static Vec2 GetDeltaInput();
    static void ResetInputData();

    void DeclareFields(Fields& fields) override;
    void OnDisable() override;

    void OnStickyPointerDown(const PointerEvent& event);
    void OnStartMoving(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void OnStickyPointerUp(const PointerEvent& event);

protected:
    void Init(std::string_view padPath, std::string_view stickName);

private:
    void ReturnToNormalPosition();
    void TakeDelta(const PointerEvent& event) const;
    void CalcRotation();

    static inline Vec2 deltaInput{0};  ///< pixels
    static inline float deltaInputSenStd = 1;
    static inline uint64_t deltaFrame_ = 0;

    Ref<Rect> rightJoystick;  ///< the pad, which follows the finger
    Ref<Rect> rightStick;     ///< its child
    int stickMovement = 1;    ///< pixels
    float startX = 0;         ///< pixels: the pad's position when the drag started
    float startY = 0;
    float tempPositionX = 0;  ///< PositionX as CalcRotation last saw it
    float tempPositionY = 0;
};

}  // namespace Dunvark
