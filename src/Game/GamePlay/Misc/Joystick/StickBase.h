#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Rect;
struct PointerEvent;

/// An on-screen movement stick, owned by the first finger that presses it. Each `Stick` has statics of its own.
template <class Stick>
class StickBase : public Component {
public:
    static inline float PositionX = 0;  ///< -1..1
    static inline float PositionY = 0;
    static inline float PositionXRaw = 0;  ///< canvas units
    static inline float PositionYRaw = 0;

    int stickMaxDragDis = 5;                  ///< the radius, in hundredths of the screen's width plus its height
    bool isMovableStick = true;               ///< the base jumps to the finger
    Vec2 stickRootdefaultLocalPos{300, 300};  ///< from the root's anchors

    /// The squared deflection, 0..1.
    static float GetStickDragRatio() { return PositionX * PositionX + PositionY * PositionY; }

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override;

    void SetStickMovable(bool isMovable);
    bool IsStickMovable() const { return isMovableStick; }

    void OnStickPointerDown(const PointerEvent& event);
    void OnDragStick(const PointerEvent& event);
    void OnStickyPointerUp(const PointerEvent& event);

protected:
    Ref<Rect> rectStickDot;     ///< the knob
    Ref<Rect> rectStickBottom;  ///< the base, the knob's parent
    Ref<Rect> rectStickRoot;    ///< the base's parent

private:
    static constexpr int NoPointer = -100;

    void Deflect(Vec2 offset);

    int curStickDragDis = 1;  ///< canvas units
    int currentPointerId = NoPointer;
};

}  // namespace Dunvark
