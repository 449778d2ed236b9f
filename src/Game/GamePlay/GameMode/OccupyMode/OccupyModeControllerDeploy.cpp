/*
 * Decides where soldiers and the player enter the match, and handles the choice of a point on the
 * deploy screen. CollectSpawnerAreas fills spawnerAreas_, from which the home areas and the
 * player's spawn are looked up. A click on a deploy cell is checked, sent out as an event and,
 * once checked again, stored in deployPoint_. RefreshDeployInfo takes that choice back when the
 * team has lost the point.
 */
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/GameMode/CircleSpawnerArea.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

// White has no home, and every team other than White and Blue gets the red one.
OccupyPointID HomeOf(CharacterTeam team) {
    if (team == CharacterTeam::White) return OccupyPointID::None;
    return team == CharacterTeam::Blue ? OccupyPointID::HomeBlue : OccupyPointID::HomeRed;
}

}  // namespace

OccupyPointID OccupyModeController::DefaultDeployPoint() const { return HomeOf(GameHelper::PlayerChooseTeam()); }

void OccupyModeController::CollectSpawnerAreas() {
    // Two areas with the same PointID do not add up: the later one in the list replaces the
    // earlier.
    for (const Ref<CircleSpawnerArea>& area : CurrentWorld().GetAll<CircleSpawnerArea>()) {
        spawnerAreas_[area->PointID] = area;
    }
    for (const OccupyPointID home : {OccupyPointID::HomeBlue, OccupyPointID::HomeRed}) {
        if (!AreaOf(home)) Log::Error("The map has no spawn area for {}", EnumName(home));
    }
    // This checks the point's own SpawnerArea field, which GetSpawnPos uses, and not the map
    // filled above. points_ must be cached by now, or nothing is checked.
    for (const Ref<OccupyPoint>& point : points_) {
        if (!point->SpawnerArea) Log::Error("The map has no spawn area for {}", EnumName(point->CurOccupyPointID));
    }
}

Ref<CircleSpawnerArea> OccupyModeController::AreaOf(OccupyPointID point) const {
    const auto area = spawnerAreas_.find(point);
    return area == spawnerAreas_.end() ? nullptr : area->second;
}

Vec3 OccupyModeController::PointInArea(Ref<CircleSpawnerArea> area) const {
    return area ? area->GetRandomPointInCircle() : GetNode().Position();
}

Vec3 OccupyModeController::GetPlayerSpawnPos(OccupyPointID point) const {
    // A point without an area falls back to the home of the player's team. If that has no area
    // either, PointInArea answers with the controller's own position.
    return PointInArea(AreaOf(AreaOf(point) ? point : DefaultDeployPoint()));
}

Vec3 OccupyModeController::GetSpawnPos(CharacterTeam team) const {
    if (team == CharacterTeam::White) return GetNode().Position();
    // The home area goes in even when it is null, so the list has at least one entry to draw from.
    // A team that holds two points draws from three areas, each with the same chance.
    std::vector<Ref<CircleSpawnerArea>> areas{AreaOf(HomeOf(team))};
    for (const Ref<OccupyPoint>& point : points_) {
        if (point->CurPointBelongTeam == team) areas.push_back(point->SpawnerArea);
    }
    return PointInArea(areas[static_cast<size_t>(Rng().Range(0, static_cast<int>(areas.size())))]);
}

void OccupyModeController::SetupAISpawnPosition(AIHumanSoldier_OccupyMode& ai, Vec3 expectedPos, CharacterTeam) const {
    Vec3 position{0};
    TryGetValidNavMeshPos(expectedPos, position);
    // With its agent even off the mesh, like every other soldier: the agent takes the mesh once he is moved near it.
    PlaceSoldier(ai, position, true);
}

void OccupyModeController::AddDeployCell(OccupyPointID point, Ref<Node> cell) {
    if (!cell) return;
    DeployPlayerPointsDic[point] = cell;
    // The id is captured by value because the click comes long after this call has returned.
    const auto choose = [this, point] { OnDeployCellClick(point); };
    ToolKit::AddListener(cell->Find("SelectBtn")->Get<Button>(), *this, choose, true);
}

// The home of the player's team is open whoever holds the points. Any other id needs a capture
// point that his team owns at this moment.
bool OccupyModeController::CanDeployAt(OccupyPointID point) const {
    if (point == DefaultDeployPoint()) return true;
    const Ref<OccupyPoint> capturePoint = GetOccupyPoint(point);
    return capturePoint && capturePoint->CurPointBelongTeam == GameHelper::PlayerChooseTeam();
}

void OccupyModeController::OnDeployCellClick(OccupyPointID point) {
    if (!CanDeployAt(point)) return UIMgr::Instance().Toast("请选择所属队伍基地点或已占领点");
    Dispatcher::TriggerEvent(EventCode::OnPlayerChangeDeployPoint, point);
}

void OccupyModeController::OnPlayerChangeDeployPoint(OccupyPointID pointID) {
    if (CanDeployAt(pointID)) deployPoint_ = pointID;
}

void OccupyModeController::RefreshDeployInfo() {
    if (!IsDeployScreenShown()) return;
    // The chosen point may have changed hands since the click, so the choice is corrected before
    // the marks are set from it.
    if (!CanDeployAt(deployPoint_)) deployPoint_ = DefaultDeployPoint();
    for (const auto& [point, cell] : DeployPlayerPointsDic) {
        ToolKit::SetActive(cell->Find("SelectMark"), point == deployPoint_);
    }
}

void OccupyModeController::UpdateDelpoyUIHomePos() const {
    if (BlueHomeTrans) PlaceDeployCell(BlueHomeDeployUI, BlueHomeTrans->Position());
    if (RedHomeTrans) PlaceDeployCell(RedHomeDeployUI, RedHomeTrans->Position());
}

void OccupyModeController::PlaceDeployCell(Ref<Node> cell, Vec3 worldPosition) const {
    if (!cell || !EvrCam) return;
    const Vec3 onScreen = EvrCam->WorldToScreen(worldPosition);
    // A place behind the camera has no meaningful screen position, so its cell stays where it was
    // last put.
    if (onScreen.z > 0) Rect::Of(*cell).SetScreenPosition(Vec2(onScreen));
}

}  // namespace Dunvark
