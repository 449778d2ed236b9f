#pragma once

#include "Engine/Widgets/Widget.h"

namespace Dunvark {

/// Base of what fills a rectangle on the screen and can be touched there.
class Graphic : public Widget {
public:
    Color color;
    /// Whether a touch stops here rather than reach what lies beneath.
    bool takesTouches = true;
    /// Touches count only inside the ellipse that fits the rectangle.
    bool roundHitArea = false;

    void DeclareFields(Fields& fields) override;

    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// The size that the content asks for, in canvas units; the width may be Infinity. Must not read the Rect.
    virtual Vec2 PreferredSize(float /*availableWidth*/) const { return Vec2(0); }
};

/// Takes touches and draws nothing.
class TouchArea final : public Graphic {};

}  // namespace Dunvark
