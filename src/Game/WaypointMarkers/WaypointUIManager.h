#pragma once

#include <map>
#include <optional>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPool.h"
#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Area.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"

namespace Dunvark {

class Camera;
class OpacityGroup;
class Rect;
class Template;
class WaypointMarkerUI;
class WaypointTarget;
struct WaypointSettings;

/// Gives each target of an occupation battle a pooled marker, and each capture point a cell in the top bar.
class WaypointUIManager final : public Component {
public:
    AssetRef<WaypointSettings> settings;
    Ref<Rect> markerParent;
    Ref<OpacityGroup> hideStateCg;  ///< clear while there is no camera to look through
    Ref<Rect> screenRoot;           ///< where the points find the deploy screen
    Ref<Node> topPointCell;         ///< the pattern of a top-bar cell
    Ref<Node> topPointParent;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    /// Late, so that the markers never trail a camera that turns.
    void OnLateFrame() override;
    void OnDestroy() override;

    void RegisterTarget(Ref<WaypointTarget> target);
    void RemoveTargetCompletely(Ref<WaypointTarget> target);
    void TryReleaseMarker(Ref<WaypointTarget> target);
    float CalculateDistance(Vec3 camPos, Vec3 targetPos) const;

private:
    struct Entry {
        Ref<WaypointTarget> target;
        Ref<WaypointMarkerUI> marker;
    };

    void MakePool();
    Ref<WaypointMarkerUI> MakeMarker(const Template& source) const;
    void RegisterSceneTargets();
    void Refresh(Entry& entry, Camera& camera);
    void TakeMarker(Entry& entry);
    void ReleaseMarker(Entry& entry);
    void KeepPinnedMarkersClear();
    Ref<Node> TopCellFor(OccupyPointID point);

    std::optional<ObjectPool<Ref<WaypointMarkerUI>>> markerPool;
    std::vector<Entry> activeTargetList;
    std::map<OccupyPointID, Ref<Node>> topCells_;
    double lastUpdateTime = -1;
    std::vector<Area> controls_;   ///< pixels; what the markers at the edge keep off
    double nextControlsTime_ = 0;  ///< unscaled s
};

}  // namespace Dunvark
