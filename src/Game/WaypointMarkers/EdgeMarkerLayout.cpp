/*
 * Finds places for boxes of one size so that they avoid given areas and one another, and collects
 * the areas to avoid from the graphics now on the screen. Spread turns the border of the bounds
 * into a list of candidate places and gives each marker the nearest free one, adding its box to
 * the obstacles of those that follow. ControlsApartFrom supplies obstacles in the same pixel
 * space. Neither keeps state between calls.
 */
#include "Game/WaypointMarkers/EdgeMarkerLayout.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark::EdgeMarkerLayout {
namespace {

constexpr float MinSlotStep = 4;          // px between two places tried along the border
constexpr float MinControlAlpha = 0.05f;  // fainter graphics are not there for the player
constexpr float MaxControlShare = 0.25f;  // of the screen's area; larger graphics are overlays
constexpr int PopUpSortOrder = 100;       // pop-ups and toasts come and go over everything, and are not dodged

Area BoxAround(Vec2 center, Vec2 footprint) { return {center - footprint * 0.5f, center + footprint * 0.5f}; }

bool Overlaps(const Area& a, const Area& b) { return !a.Intersection(b).IsEmpty(); }

// The candidate is tested as a whole box centred on the point, against the fixed obstacles and the
// markers already placed.
bool IsFree(Vec2 center, Vec2 footprint, std::span<const Area> keepClear, std::span<const Area> taken) {
    const Area box = BoxAround(center, footprint);
    const auto meets = [&](const Area& other) { return Overlaps(box, other); };
    return std::ranges::none_of(keepClear, meets) && std::ranges::none_of(taken, meets);
}

/// Evenly spaced places along the border, anticlockwise from the bottom left corner.
std::vector<Vec2> BorderSlots(const Area& bounds, float step) {
    const Vec2 corners[] = {bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}};
    std::vector<Vec2> slots;
    for (size_t side = 0; side < 4; ++side) {
        const Vec2 from = corners[side];
        const Vec2 to = corners[(side + 1) % 4];
        // Rounding the count down keeps the gaps at least one step wide: a side of 1000 px with a
        // step of 30 gets 33 places about 30.3 px apart. A side shorter than a step still gets
        // one.
        const int count = std::max(1, static_cast<int>(Distance(from, to) / step));
        // The end of a side is left out because the next side starts there, so no corner is listed
        // twice.
        for (int i = 0; i < count; ++i)
            slots.push_back(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)));
    }
    return slots;
}

}  // namespace

std::vector<Vec2> Spread(std::span<const Vec2> wanted, Vec2 footprint, const Area& bounds,
                         std::span<const Area> keepClear) {
    // A quarter of the footprint's shorter side: 80 x 40 px gives a step of 10 px, while 12 x 12
    // would give 3 and is raised to 4.
    const std::vector<Vec2> slots = BorderSlots(bounds, std::max(MinSlotStep, std::min(footprint.x, footprint.y) / 4));
    std::vector<Vec2> placed;
    std::vector<Area> taken;
    for (const Vec2 want : wanted) {
        Vec2 best = want;
        if (!IsFree(want, footprint, keepClear, taken)) {
            float bestDistance = Infinity;
            for (const Vec2 slot : slots) {
                const float distance = Distance(slot, want);
                // The cheap distance test comes first and spares most overlap tests. Being strict,
                // it lets the earlier place along the border win a tie.
                if (distance < bestDistance && IsFree(slot, footprint, keepClear, taken)) {
                    best = slot;
                    bestDistance = distance;
                }
            }
        }
        placed.push_back(best);
        // The box is recorded even when the marker found no room, so later markers avoid it too.
        // The result has one place for each wanted one, at the same index.
        taken.push_back(BoxAround(best, footprint));
    }
    return placed;
}

std::vector<Area> ControlsApartFrom(const Node& markerLayer) {
    const Vec2 screen = Canvas::ScreenArea().Size();
    const float maxArea = screen.x * screen.y * MaxControlShare;
    std::vector<Area> controls;
    for (const PlacedGraphic& placed : Widgets().PlaceGraphics()) {
        if (!placed.takesTouches || !placed.graphic->takesTouches || placed.sortOrder >= PopUpSortOrder) continue;
        // Without the test for markerLayer, the markers would be obstacles to themselves.
        if (placed.FinalColor().a < MinControlAlpha || placed.graphic->GetNode().IsUnder(markerLayer)) continue;
        const Area area = placed.toScreen.Apply(placed.bounds).Intersection(placed.clip);
        const Vec2 size = area.Size();
        // The size is measured after clipping, so a large graphic of which little shows still
        // counts as a control. On a 1920 x 1080 screen the limit is 518400 px², which a 960 x 540
        // graphic just meets.
        if (!area.IsEmpty() && size.x * size.y <= maxArea) controls.push_back(area);
    }
    return controls;
}

}  // namespace Dunvark::EdgeMarkerLayout
