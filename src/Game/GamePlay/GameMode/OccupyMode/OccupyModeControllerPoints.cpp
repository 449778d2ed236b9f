/*
 * Answers questions about the capture points: who holds how many, where an AI unit should go next,
 * and what the player's capture panel shows. Everything here scans points_, which
 * CacheOccupyPoints fills, so that call has to come first. Ownership and progress are read from
 * the points each time and not kept here.
 */
#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/WaypointMarkers/WaypointMarkerUI.h"

namespace Dunvark {
namespace {

// Null when there are no points, so callers of the goal methods must be ready for that.
Ref<OccupyPoint> AnyOf(const std::vector<Ref<OccupyPoint>>& points) {
    if (points.empty()) return {};
    return points[static_cast<size_t>(Rng().Range(0, static_cast<int>(points.size())))];
}

void ShowSide(Ref<Image> bar, float progress, Ref<Text> number, int count) {
    if (bar) bar->SetFillAmount(progress);
    if (number) number->text = std::to_string(count);
}

}  // namespace

// Points on hidden nodes are included, so a point that is switched off still counts in the totals
// below.
void OccupyModeController::CacheOccupyPoints() { points_ = CurrentWorld().GetAll<OccupyPoint>(Hidden::Include); }

Ref<OccupyPoint> OccupyModeController::GetOccupyPoint(OccupyPointID occupyPointID) const {
    const auto found = std::ranges::find(points_, occupyPointID, [](auto point) { return point->CurOccupyPointID; });
    return found == points_.end() ? nullptr : *found;
}

int OccupyModeController::CountPointsOf(CharacterTeam team) const {
    return static_cast<int>(std::ranges::count(points_, team, [](auto point) { return point->CurPointBelongTeam; }));
}

bool OccupyModeController::IsAllPointBelongTargetTeam(CharacterTeam team) const {
    // With no points at all both sides are 0, and the answer is true for every team.
    return CountPointsOf(team) == std::ssize(points_);
}

std::vector<Ref<OccupyPoint>> OccupyModeController::GoalsFor(CharacterTeam team, Ref<OccupyPoint> presentGoal) const {
    std::vector<Ref<OccupyPoint>> goals = points_;
    // Works on a copy, so points_ keeps its order and content. Of points A, B and C, a team that
    // owns A and is heading for B is left with C.
    std::erase_if(goals, [&](auto point) { return point->CurPointBelongTeam == team || point == presentGoal; });
    return goals;
}

Ref<OccupyPoint> OccupyModeController::GetRandomCanOccupyPoint(CharacterTeam team,
                                                               Ref<OccupyPoint> curAITargetOccupyPoint) const {
    const std::vector<Ref<OccupyPoint>> goals = GoalsFor(team, curAITargetOccupyPoint);
    // Once the team has nothing else to take, the draw is over all points, its own and the present
    // goal included, so the unit still gets somewhere to go.
    return AnyOf(goals.empty() ? points_ : goals);
}

Ref<OccupyPoint> OccupyModeController::GetClosestPointFromTarget(Ref<Node> target, CharacterTeam team,
                                                                 Ref<OccupyPoint> curAITargetOccupyPoint) const {
    if (!target) return {};
    const std::vector<Ref<OccupyPoint>> goals = GoalsFor(team, curAITargetOccupyPoint);
    // The minimum below is undefined for an empty range, so this case has to leave first, with the
    // same fallback as the random choice.
    if (goals.empty()) return AnyOf(points_);
    const auto distance = [&](auto point) { return Distance(point->GetNode().Position(), target->Position()); };
    return std::ranges::min(goals, {}, distance);
}

void OccupyModeController::UpdateCurPlayerOccupyingPoint() const {
    // The panel has room for one point, so the first match in the list wins.
    const auto entered = std::ranges::find_if(points_, [](auto point) { return point->IsPlayerInPoint(); });
    const bool isInPoint = entered != points_.end();
    if (isInPoint) ShowOccupyingPanel(**entered);
    // Hiding is done by opacity alone, and the panel keeps the values of the last point. It also
    // stays hidden while there is no OccupyModeOutScreenPointCam.
    if (CurPlayerOcuppyCg) CurPlayerOcuppyCg->SetAlpha(isInPoint && GameHelper::OccupyModeOutScreenPointCam ? 1 : 0);
}

void OccupyModeController::ShowOccupyingPanel(const OccupyPoint& point) const {
    ShowSide(CurPlayerOcuppyBlueImg, point.blueTeamProgressValue, CurPlayerOcuppyBlueCountTmp,
             point.blueTeamCharacterCount);
    ShowSide(CurPlayerOcuppyRedImg, point.redTeamProgressValue, CurPlayerOcuppyRedCountTmp,
             point.redTeamCharacterCount);
    // The label is optional: the bars and counts above are already up to date without it.
    if (!CurPlayerOcuppyTmp) return;
    CurPlayerOcuppyTmp->text = EnumName(point.CurOccupyPointID);
    CurPlayerOcuppyTmp->color = PointBadge::ColorOf(point.CurPointBelongTeam);
}

void OccupyModeController::OnOccupyModePointInitFinish(Ref<WaypointMarkerUI> marker, Ref<Rect> screenRoot,
                                                       Ref<Node> topCell) {
    // The search goes on after a match, so every point with the marker's id is bound to it.
    for (const Ref<OccupyPoint>& point : points_) {
        if (point->CurOccupyPointID != marker->CurOccupyPointID) continue;
        point->InitPointInfoUI(&marker->GetNode(), screenRoot, topCell);
    }
}

}  // namespace Dunvark
