/*
 * Keeps a list of targets and lends each one in view a marker from a pool. Targets come from a
 * scan of the world at the start and from the signals of WaypointTarget. At each refresh
 * OnLateFrame drops dead entries, lets Refresh take, update or return the markers of the others,
 * and then slides the pinned ones apart. An entry without a marker is normal: it stays listed and
 * gets one when its target qualifies again. The pool exists only when there are settings with a
 * marker template, and without it no refresh runs.
 */
#include "Game/WaypointMarkers/WaypointUIManager.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/WaypointMarkers/EdgeMarkerLayout.h"
#include "Game/WaypointMarkers/WaypointMarkerUI.h"
#include "Game/WaypointMarkers/WaypointSettings.h"
#include "Game/WaypointMarkers/WaypointTarget.h"

namespace Dunvark {
namespace {

constexpr size_t MaxIdleMarkers = 100;
constexpr double ControlsRefreshSeconds = 0.25;  // unscaled: the HUD changes its layout as the player boards

}  // namespace

REGISTER_COMPONENT(WaypointUIManager);

void WaypointUIManager::DeclareFields(Fields& fields) {
    FIELD(settings);
    FIELD(markerParent);
    FIELD(hideStateCg);
    FIELD(screenRoot);
    FIELD(topPointCell);
    FIELD(topPointParent);
}

void WaypointUIManager::OnStart() {
    MakePool();
    WaypointTarget::OnTargetEnabled.Connect(*this, [this](Ref<WaypointTarget> target) { RegisterTarget(target); });
    WaypointTarget::OnTargetDisabled.Connect(*this,
                                             [this](Ref<WaypointTarget> target) { RemoveTargetCompletely(target); });
    // The scan follows the connections; RegisterTarget ignores duplicates, so a target that
    // arrives both ways is listed once.
    RegisterSceneTargets();
}

void WaypointUIManager::OnLateFrame() {
    const Ref<Camera> waypointCamera = GameHelper::OccupyModeOutScreenPointCam;
    if (hideStateCg) hideStateCg->SetAlpha(waypointCamera ? 1 : 0);
    // The test for the pool also guards settings, which are read after it: MakePool makes no pool
    // without them.
    if (!waypointCamera || !markerPool || Time().Now() - lastUpdateTime < settings->UpdateFrequency) return;
    lastUpdateTime = Time().Now();

    // Going backwards keeps the remaining indices valid when an entry is erased.
    for (size_t i = activeTargetList.size(); i-- > 0;) {
        Entry& entry = activeTargetList[i];
        if (entry.target && entry.target->GetNode().IsActive()) {
            Refresh(entry, *waypointCamera);
        } else {
            // The marker goes back to the pool before the entry that refers to it is erased.
            ReleaseMarker(entry);
            activeTargetList.erase(activeTargetList.begin() + static_cast<ptrdiff_t>(i));
        }
    }
    // This has to follow the loop, because Refresh puts pinned markers back at their own place on
    // the edge.
    KeepPinnedMarkersClear();
}

void WaypointUIManager::OnDestroy() {
    // The signals are static and outlive this component, so its handlers must not stay connected.
    WaypointTarget::OnTargetEnabled.Disconnect(*this);
    WaypointTarget::OnTargetDisabled.Disconnect(*this);
    if (markerPool) markerPool->Clear();
}

void WaypointUIManager::RegisterTarget(Ref<WaypointTarget> target) {
    if (!target || std::ranges::count(activeTargetList, target, &Entry::target) > 0) return;
    // The entry starts without a marker; Refresh takes one when the target is to be shown.
    activeTargetList.push_back({target, nullptr});
}

void WaypointUIManager::RemoveTargetCompletely(Ref<WaypointTarget> target) {
    // Has to come first: once the entry is erased, nothing leads to its marker any more.
    TryReleaseMarker(target);
    std::erase_if(activeTargetList, [&](const Entry& entry) { return entry.target == target; });
}

void WaypointUIManager::TryReleaseMarker(Ref<WaypointTarget> target) {
    for (Entry& entry : activeTargetList) {
        if (entry.target == target) ReleaseMarker(entry);
    }
}

float WaypointUIManager::CalculateDistance(Vec3 camPos, Vec3 targetPos) const {
    const bool flat =
        settings->GameMode == WaypointSettings::ProjectionMode::Mode2D && settings->IgnoreZAxisForDistance2D;
    // Flat distance leaves out z: from the origin to (3, 4, 12) it is 5 instead of 13.
    return flat ? Distance(Vec2(camPos), Vec2(targetPos)) : Distance(camPos, targetPos);
}

void WaypointUIManager::MakePool() {
    const AssetRef<Template> source = settings ? settings->GetMarkerPrefab() : nullptr;
    if (!source) return;
    markerPool.emplace(ObjectPool<Ref<WaypointMarkerUI>>::Settings{
        .create = [this, source] { return MakeMarker(*source); },
        .onGet = ToolKit::Activate<WaypointMarkerUI>,
        .onRelease = ToolKit::Deactivate<WaypointMarkerUI>,
        .onDestroy =
            [](Ref<WaypointMarkerUI> marker) {
                if (marker) marker->GetNode().Destroy();
            },
        .maxIdle = MaxIdleMarkers,
        .checkDoubleReturn = true,
    });
}

Ref<WaypointMarkerUI> WaypointUIManager::MakeMarker(const Template& source) const {
    const Ref<Node> node = Instantiate(source, &markerParent->GetNode());
    if (const Ref<WaypointMarkerUI> marker = node->Get<WaypointMarkerUI>()) return marker;
    Log::Warning("WaypointUIManager: Added missing WaypointMarkerUI script to '{}' instance.", node->Name());
    // A component added here has none of its fields assigned, so it has no icon to show.
    return node->Add<WaypointMarkerUI>();
}

void WaypointUIManager::RegisterSceneTargets() {
    std::vector<Ref<WaypointTarget>> targets = CurrentWorld().GetAll<WaypointTarget>();
    // The order matters later, since Spread serves earlier entries first: when two pinned markers
    // compete, the lower point ID keeps its place. Targets registered afterwards go to the end.
    std::ranges::stable_sort(targets, {}, [](Ref<WaypointTarget> target) { return target->CurOccupyPointID; });
    for (const Ref<WaypointTarget> target : targets) {
        if (target->ActivateOnStart) RegisterTarget(target);
    }
}

void WaypointUIManager::Refresh(Entry& entry, Camera& camera) {
    const Vec3 position = entry.target->GetNode().Position();
    const float distance = CalculateDistance(camera.GetNode().Position(), position);
    // The same test as in ShowAt, made here so that no marker is taken from the pool just to be
    // hidden.
    const bool placed =
        settings->UseOffScreenIndicators || WaypointMarkerUI::IsOnScreen(camera.WorldToScreen(position), *settings);
    if (!placed || distance > settings->MaxVisibleDistance || GameHelper::GameMode() != GameMode::OccupyMode) {
        return ReleaseMarker(entry);
    }
    // A marker stays with its entry between refreshes, so this runs only when the target comes
    // into view or back into range.
    if (!entry.marker) TakeMarker(entry);
    entry.marker->ShowAt(position, &camera, *settings, distance);
}

void WaypointUIManager::TakeMarker(Entry& entry) {
    const OccupyPointID point = entry.target->CurOccupyPointID;
    entry.marker = markerPool->Get();
    // A pooled marker may still carry the ID and name of its previous target, so both are set
    // before the event goes out.
    entry.marker->CurOccupyPointID = point;
    entry.marker->GetNode().SetName(std::string(EnumName(point)));
    // Sent each time a marker is taken, so listeners can receive it repeatedly for the same point,
    // with the same top cell.
    Dispatcher::TriggerEvent(EventCode::OnOccupyModePointInitFinish, entry.marker, screenRoot, TopCellFor(point));
}

void WaypointUIManager::ReleaseMarker(Entry& entry) {
    // The entry is emptied as its marker is handed over, so a second call does nothing and the
    // pool does not get the marker twice.
    if (entry.marker) markerPool->Release(std::exchange(entry.marker, nullptr));
}

void WaypointUIManager::KeepPinnedMarkersClear() {
    const Vec2 footprint = settings->MarkerFootprint * Canvas::PixelsPerUnit();
    // A footprint of zero, the default, switches the whole step off.
    if (footprint.x <= 0 || footprint.y <= 0) return;
    std::vector<Ref<Rect>> pinned;
    std::vector<Vec2> wanted;
    for (const Entry& entry : activeTargetList) {
        if (!entry.marker || !entry.marker->GetNode().IsActiveSelf() || !entry.marker->IsPinned()) continue;
        pinned.push_back(&Rect::Of(entry.marker->GetNode()));
        wanted.push_back(pinned.back()->ScreenPosition());
    }
    if (pinned.empty()) return;
    // Collecting the controls walks the placed graphics, so the result is reused for a while and
    // only renewed while something is pinned. Unscaled time keeps it current when the game is
    // slowed or paused.
    if (Time().UnscaledNow() >= nextControlsTime_) {
        controls_ = EdgeMarkerLayout::ControlsApartFrom(GetNode());
        nextControlsTime_ = Time().UnscaledNow() + ControlsRefreshSeconds;
    }
    const std::vector<Vec2> placed =
        EdgeMarkerLayout::Spread(wanted, footprint, WaypointMarkerUI::EdgeBounds(*settings), controls_);
    for (size_t i = 0; i < pinned.size(); ++i) pinned[i]->SetScreenPosition(placed[i]);
}

Ref<Node> WaypointUIManager::TopCellFor(OccupyPointID point) {
    // One lookup both finds an existing cell and reserves the slot for a new one. Without a
    // topPointCell the slot stays empty, and so does the returned reference.
    const auto [place, isNew] = topCells_.try_emplace(point);
    Ref<Node>& cell = place->second;
    if (!isNew || !topPointCell) return cell;
    cell = Instantiate(*topPointCell, topPointParent);
    cell->SetName(std::string(EnumName(point)));
    // The bar reads from A to E, in whatever order the points appear.
    cell->SetSiblingIndex(static_cast<int>(std::distance(topCells_.begin(), place)));
    // The copy may come out inactive, so it is switched on explicitly, after its name and place
    // are set.
    cell->SetActive(true);
    return cell;
}

}  // namespace Dunvark
