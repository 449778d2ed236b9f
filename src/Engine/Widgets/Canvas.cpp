/*
 * Registers canvases with the widget system while they are enabled, and converts between canvas
 * units and window pixels.
 */
#include "Engine/Widgets/Canvas.h"

#include "Engine/Core/Fields.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {

REGISTER_COMPONENT(Canvas);

void Canvas::DeclareFields(Fields& fields) { FIELD(sortOrder); }

void Canvas::OnEnable() { Widgets().canvases_.push_back(this); }

void Canvas::OnDisable() { std::erase(Widgets().canvases_, Ref(this)); }

void Canvas::Affect(WidgetState& state) const {
    state.sortOrder += sortOrder;
    state.clip = ScreenArea();
}

// At least one pixel each way, so the scale is never zero when SurfaceSize divides by it.
Area Canvas::ScreenArea() { return {Vec2(0), glm::max(Vec2(Screen().Size()), Vec2(1))}; }

float Canvas::PixelsPerUnit() {
    const Vec2 ratio = ScreenArea().Size() / ReferenceSize;
    // A window of 1920 by 1440 gives ratios of 1 and 1.33; the smaller keeps the whole reference
    // size visible.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::SurfaceSize() { return ScreenArea().Size() / PixelsPerUnit(); }

Transform2D Canvas::SurfaceToScreen() {
    const float scale = PixelsPerUnit();
    return {{scale, 0}, {0, scale}, ScreenArea().Center()};
}

}  // namespace Dunvark
