#pragma once

#include "Engine/Widgets/Widget.h"

namespace Dunvark {

/// The root of what is drawn over the scene. Its surface covers the window, and is the reference size grown along
/// one axis. A canvas below another only lifts its subtree to another place in the draw order, and out of any clip.
class Canvas final : public Widget {
public:
    static inline const Vec2 ReferenceSize{1920, 1080};

    /// Higher is drawn later. Below another canvas it is added to that one's.
    int sortOrder = 0;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Affect(WidgetState& state) const override;

    static float PixelsPerUnit();
    /// The window in canvas units.
    static Vec2 SurfaceSize();
    /// The surface's origin is the middle of the window.
    static Transform2D SurfaceToScreen();
    /// The window in pixels.
    static Area ScreenArea();
};

}  // namespace Dunvark
