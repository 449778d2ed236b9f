/*
 * Turns a world position into the place, scale, arrows and distance text of one marker. ShowAt
 * projects the position, decides whether the marker is active and passes the result to
 * UpdateDisplay, which either puts it over the target or pins it to the border of EdgeBounds. Both
 * ways end in MoveTo, which glides or jumps depending on whether the marker has had a position
 * since it was last enabled. The pinned state is set anew on each update, for callers that want to
 * move such markers afterwards.
 */
#include "Game/WaypointMarkers/WaypointMarkerUI.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/WaypointMarkers/WaypointSettings.h"

namespace Dunvark {
namespace {

constexpr float MinVisibleScale = 0.001f;
constexpr float MinSqrDirection = 0.001f;

}  // namespace

REGISTER_COMPONENT(WaypointMarkerUI);

void WaypointMarkerUI::DeclareFields(Fields& fields) {
    FIELD(markerIcon);
    FIELD(upSideIconCg);
    FIELD(downSideIconCg);
    FIELD(CurOccupyPointID);
    FIELD(distanceTextElement);
    FIELD(uprightParts);
}

// The scale is stored before the check for an icon, so that distance scaling has its base even
// when this returns early.
void WaypointMarkerUI::OnCreate() {
    initialScale = GetNode().LocalScale();
    if (!markerIcon) {
        Log::Error(
            "<b>[{}] WaypointMarkerUI Error:</b> Marker Icon is not assigned in the Inspector. This is required for "
            "the "
            "marker to be visible.",
            GetNode().Name());
        return;
    }
    // The icon and the text let touches through, so a marker lying over a control does not block
    // it.
    markerIcon->takesTouches = false;
    if (distanceTextElement) distanceTextElement->takesTouches = false;
}

void WaypointMarkerUI::ShowAt(Vec3 worldPosition, Ref<Camera> cam, const WaypointSettings& settings,
                              float distanceToTarget) {
    // Without a camera the point is zero, and its z of 0 fails the depth test in IsOnScreen.
    const Vec3 point = cam ? cam->WorldToScreen(worldPosition) : Vec3(0);
    const bool onScreen = IsOnScreen(point, settings);
    const bool shown = cam && (onScreen || settings.UseOffScreenIndicators);
    GetNode().SetActive(shown);
    if (shown) UpdateDisplay(point, onScreen, point.z <= 0, cam, settings, distanceToTarget);
}

void WaypointMarkerUI::UpdateDisplay(Vec3 screenPosition, bool isOnScreen, bool isBehindCamera, Ref<Camera> cam,
                                     const WaypointSettings& settings, float distanceToTarget) {
    isPinned_ = false;
    if (!cam) {
        GetNode().SetActive(false);
        ShowArrows(false, false);
        return;
    }
    const bool placed = isOnScreen || settings.UseOffScreenIndicators;
    // ApplyDistanceScaling has to stay on the left: it also sets the node's scale, and && would
    // skip it for a marker that is not placed.
    const bool visible = ApplyDistanceScaling(settings, distanceToTarget) && placed;
    if (isOnScreen) {
        ShowArrows(false, false);
        MoveTo(screenPosition, settings);
        TurnTo(0);
    } else if (placed) {
        PinToEdge(screenPosition, isBehindCamera, settings);
        isPinned_ = true;
    }
    // A marker that is scaled away loses its icon and text but is still moved, so it is in the
    // right place when it grows back.
    ToolKit::SetActive(markerIcon, visible);
    UpdateDistanceText(settings, distanceToTarget, visible);
}

Area WaypointMarkerUI::EdgeBounds(const WaypointSettings& settings) {
    // The margin is added to each of the four insets before canvas units become pixels. With no
    // insets, a margin of 50 and 2 pixels per unit, the bounds on a 1920 x 1080 screen run from
    // (100, 100) to (1820, 980).
    const Vec4 insets = (settings.HudInsets + settings.ScreenEdgeMargin) * Canvas::PixelsPerUnit();
    // The insets are ordered left, top, right, bottom, and y grows upwards, so w belongs to the
    // lower corner and y to the upper one.
    return {{insets.x, insets.w}, Canvas::ScreenArea().max - Vec2(insets.z, insets.y)};
}

bool WaypointMarkerUI::IsOnScreen(Vec3 screenPosition, const WaypointSettings& settings) {
    const auto [min, max] = EdgeBounds(settings);
    return screenPosition.z > 0 && screenPosition.x > min.x && screenPosition.x < max.x && screenPosition.y > min.y &&
           screenPosition.y < max.y;
}

Vec2 WaypointMarkerUI::CalculateEdgePosition(Vec2 screenCenter, Vec2 direction, const Area& screenBounds) {
    // Too short a direction points nowhere; the middle of the top edge stands in for it.
    if (SqrLength(direction) < MinSqrDirection) return screenBounds.PointAt({0.5f, 1});
    float reach = Infinity;
    for (const int axis : {0, 1}) {
        // An axis without movement never reaches its edge, and dividing by it has to be avoided.
        if (direction[axis] == 0) continue;
        const float edge = direction[axis] > 0 ? screenBounds.max[axis] : screenBounds.min[axis];
        // The nearer edge decides. From (960, 540) along (0.8, 0.6) in bounds up to (1820, 980), x
        // allows 1075 and y about 733, so the marker lands near (1547, 980).
        reach = std::min(reach, (edge - screenCenter[axis]) / direction[axis]);
    }
    return glm::clamp(screenCenter + direction * reach, screenBounds.min, screenBounds.max);
}

bool WaypointMarkerUI::ApplyDistanceScaling(const WaypointSettings& settings, float distanceToTarget) {
    const float factor = settings.ScaleAt(distanceToTarget);
    // Scaling starts from initialScale each time; starting from the current scale would compound
    // from one update to the next.
    GetNode().SetLocalScale(initialScale * factor);
    // Reports false only when scaling is on, MinScaleFactor is not positive and the factor has
    // shrunk to almost nothing.
    return factor > MinVisibleScale || !settings.EnableDistanceScaling || settings.MinScaleFactor > 0;
}

void WaypointMarkerUI::UpdateDistanceText(const WaypointSettings& settings, float distanceToTarget,
                                          bool isMarkerVisuallyScaledToShow) {
    const bool shown = settings.DisplayDistanceText && isMarkerVisuallyScaledToShow;
    ToolKit::SetActive(distanceTextElement, shown);
    if (distanceTextElement && shown) distanceTextElement->text = settings.FormatDistance(distanceToTarget);
}

void WaypointMarkerUI::PinToEdge(Vec2 screenPosition, bool isBehindCamera, const WaypointSettings& settings) {
    const Vec2 center = Canvas::ScreenArea().Center();
    // The projection of what lies behind the camera is mirrored through the middle of the screen.
    Vec2 direction = Normalized(isBehindCamera ? center - screenPosition : screenPosition - center);
    // A target projected onto the exact centre has no direction, and normalizing it may not give
    // finite numbers. It goes straight down when behind the camera and straight up otherwise.
    if (!IsFinite(direction) || SqrLength(direction) < MinSqrDirection) direction = {0, isBehindCamera ? -1 : 1};
    // At the top it would read as ahead, which a target that is higher than the eye is not.
    if (isBehindCamera) direction.y = -std::abs(direction.y);

    ShowArrows(!isBehindCamera, isBehindCamera);
    MoveTo(CalculateEdgePosition(center, direction, EdgeBounds(settings)), settings);
    if (settings.UseRot) TurnTo(SignedAngle(Vec2(0, settings.FlipOffScreenMarkerY ? -1 : 1), direction));
}

void WaypointMarkerUI::MoveTo(Vec2 screenPosition, const WaypointSettings& settings) {
    Rect& rect = Rect::Of(GetNode());
    // Covers a share of the remaining way: a MoveSpeed of 6 at 60 frames per second gives a tenth.
    // OnEnable clears hasPosition_, so the first move after it takes the whole way at once.
    const float share = settings.UseSmoothMove && hasPosition_ ? Time().Delta() * settings.MoveSpeed : 1;
    rect.SetScreenPosition(Lerp(rect.ScreenPosition(), screenPosition, share));
    hasPosition_ = true;
}

void WaypointMarkerUI::TurnTo(float degrees) {
    GetNode().SetLocalEuler({0, 0, degrees});
    // The parts are set upright after the marker has turned, since its turn would otherwise carry
    // them along.
    for (const Ref<Node> part : uprightParts) part->SetRotation(NoRotation);
    if (distanceTextElement) distanceTextElement->GetNode().SetRotation(NoRotation);
}

void WaypointMarkerUI::ShowArrows(bool up, bool down) {
    if (upSideIconCg) upSideIconCg->SetAlpha(up ? 1 : 0);
    if (downSideIconCg) downSideIconCg->SetAlpha(down ? 1 : 0);
}

}  // namespace Dunvark
