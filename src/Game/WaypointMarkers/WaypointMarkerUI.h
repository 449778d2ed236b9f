#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Area.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"

namespace Dunvark {

class Camera;
class Image;
class OpacityGroup;
class Text;
struct WaypointSettings;

/// One screen marker: over its target while that is in view, and otherwise at the screen's edge with an arrow.
class WaypointMarkerUI final : public Component {
public:
    Ref<Image> markerIcon;
    Ref<OpacityGroup> upSideIconCg;    ///< the arrow for a target that is ahead but out of view
    Ref<OpacityGroup> downSideIconCg;  ///< the arrow for a target behind the camera
    OccupyPointID CurOccupyPointID = OccupyPointID::None;
    Ref<Text> distanceTextElement;
    /// Optional: stays upright while the marker, and with it the arrows, turns towards its target.
    std::vector<Ref<Node>> uprightParts;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { hasPosition_ = false; }

    /// Projects a place and shows the marker for it; hides it when the place is out of view and the settings have no
    /// off-screen indicators. The caller decides how far is too far.
    void ShowAt(Vec3 worldPosition, Ref<Camera> cam, const WaypointSettings& settings, float distanceToTarget);
    void UpdateDisplay(Vec3 screenPosition, bool isOnScreen, bool isBehindCamera, Ref<Camera> cam,
                       const WaypointSettings& settings, float distanceToTarget);

    static bool IsOnScreen(Vec3 screenPosition, const WaypointSettings& settings);
    /// Where markers may be, in pixels; those of targets out of view sit on its border.
    static Area EdgeBounds(const WaypointSettings& settings);
    /// At the edge, for a target out of view.
    bool IsPinned() const { return isPinned_; }
    /// Where a ray from the centre leaves the bounds.
    static Vec2 CalculateEdgePosition(Vec2 screenCenter, Vec2 direction, const Area& screenBounds);

private:
    /// Whether the marker is large enough to be seen.
    bool ApplyDistanceScaling(const WaypointSettings& settings, float distanceToTarget);
    void UpdateDistanceText(const WaypointSettings& settings, float distanceToTarget,
                            bool isMarkerVisuallyScaledToShow);
    void PinToEdge(Vec2 screenPosition, bool isBehindCamera, const WaypointSettings& settings);
    void MoveTo(Vec2 screenPosition, const WaypointSettings& settings);
    void TurnTo(float degrees);
    void ShowArrows(bool up, bool down);

    Vec3 initialScale{1};
    bool hasPosition_ = false;  ///< a marker that has just appeared does not glide in
    bool isPinned_ = false;
};

}  // namespace Dunvark
