/*
 * Turns the screen's safe area from pixels into the panel's anchors, which are fractions of the
 * screen. Refresh runs on creation and in each frame, and calls Apply only when the area, the
 * screen size or the orientation has changed.
 */
#include "Game/UI/Other/SafeArea.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Rect.h"

namespace Dunvark {

REGISTER_COMPONENT(SafeArea);

void SafeArea::DeclareFields(Fields& fields) {
    FIELD(ConformX);
    FIELD(ConformY);
    FIELD(Logging);
}

void SafeArea::OnCreate() {
    Panel = GetNode().Get<Rect>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", GetNode().Name());
        GetNode().Destroy();
    }
    Refresh();
}

void SafeArea::Refresh() {
    const auto [min, max] = Screen().SafeArea();
    const bool unchanged = min == LastSafeArea.min && max == LastSafeArea.max && Screen().Size() == LastScreenSize &&
                           Screen().Orientation() == LastOrientation;
    if (!Panel || unchanged) return;
    LastScreenSize = Screen().Size();
    LastOrientation = Screen().Orientation();
    Apply({min, max});
}

void SafeArea::Apply(Area area) {
    // Kept before the axes are widened below: Refresh compares it with the raw area, so a widened
    // copy could differ from it and be applied again in each frame.
    LastSafeArea = area;
    const Vec2 screen = Screen().Size();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not conform spans the whole screen, which gives it the anchors 0 and
        // 1.
        if (axis == 0 ? ConformX : ConformY) continue;
        area.min[axis] = 0;
        area.max[axis] = screen[axis];
    }
    const bool seen = screen.x >= 1 && screen.y >= 1;
    if (seen && std::min({area.min.x, area.min.y, area.max.x, area.max.y}) >= 0) {
        // On a 2000 by 1000 screen, an area from (100, 0) to (1900, 1000) gives anchors from
        // (0.05, 0) to (0.95, 1).
        Panel->SetAnchors({area.min / screen, area.max / screen});
    }
    if (Logging) {
        Log::Info("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                  GetNode().Name(), area.min.x, area.min.y, area.Size().x, area.Size().y, screen.x, screen.y);
    }
}

}  // namespace Dunvark
