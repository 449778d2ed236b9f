#pragma once

#include <map>
#include <vector>

#include "Game/GamePlay/GameMode/MatchController.h"

namespace Dunvark {

class CircleSpawnerArea;
class OccupyPoint;
class Rect;
class VehicleSpawner;
class WaypointMarkerUI;

/// Occupation: the team that holds fewer capture points bleeds troops, and soldiers return at the points they hold.
class OccupyModeController final : public MatchController {
public:
    // The occupying panel, which shows the point that the player stands in.
    Ref<Image> CurPlayerOcuppyBlueImg;
    Ref<Image> CurPlayerOcuppyRedImg;
    Ref<Text> CurPlayerOcuppyTmp;
    Ref<Text> CurPlayerOcuppyBlueCountTmp;
    Ref<Text> CurPlayerOcuppyRedCountTmp;
    Ref<OpacityGroup> CurPlayerOcuppyCg;

    Ref<Node> BlueHomeTrans;
    Ref<Node> RedHomeTrans;
    Ref<Node> BlueHomeDeployUI;
    Ref<Node> RedHomeDeployUI;
    Ref<Node> GuideNodeGo;

    /// The cells of the deploy screen. Each capture point adds its own.
    std::map<OccupyPointID, Ref<Node>> DeployPlayerPointsDic;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const std::vector<Ref<OccupyPoint>>& OccupyPoints() const { return points_; }
    void CacheOccupyPoints();
    Ref<OccupyPoint> GetOccupyPoint(OccupyPointID occupyPointID) const;
    bool IsAllPointBelongTargetTeam(CharacterTeam team) const;
    // An AI unit's next goal: a point that its team lacks, other than its present goal; failing that, any point.
    Ref<OccupyPoint> GetRandomCanOccupyPoint(CharacterTeam team, Ref<OccupyPoint> curAITargetOccupyPoint) const;
    Ref<OccupyPoint> GetClosestPointFromTarget(Ref<Node> target, CharacterTeam team,
                                               Ref<OccupyPoint> curAITargetOccupyPoint) const;

    /// Makes a cell of the deploy screen the one that chooses `point`, or refuses it with a toast.
    void AddDeployCell(OccupyPointID point, Ref<Node> cell);
    /// Moves a cell to where the overview camera sees `worldPosition`, if that is in front of it.
    void PlaceDeployCell(Ref<Node> cell, Vec3 worldPosition) const;

    const std::map<OccupyPointID, Ref<CircleSpawnerArea>>& SpawnerAreaDic() const { return spawnerAreas_; }
    Vec3 GetPlayerSpawnPos(OccupyPointID point) const override;
    Vec3 GetSpawnPos(CharacterTeam team) const override;

private:
    GameMode Mode() const override { return GameMode::OccupyMode; }
    OccupyPointID DefaultDeployPoint() const override;
    bool HidesMarkersAtEnd() const override { return true; }
    void FinishMatch(BattleResultData& result) override;
    void SetupAISpawnPosition(AIHumanSoldier_OccupyMode& ai, Vec3 expectedPos, CharacterTeam team) const override;

    // The match.
    void ShowGuide();
    void StartMatch();
    void UpdateCurTroops();
    void CalLeftTroops();
    void OnEnemyVehicleDestroyedByPlayer();

    // Capture points.
    int CountPointsOf(CharacterTeam team) const;
    std::vector<Ref<OccupyPoint>> GoalsFor(CharacterTeam team, Ref<OccupyPoint> presentGoal) const;
    void UpdateCurPlayerOccupyingPoint() const;
    void ShowOccupyingPanel(const OccupyPoint& point) const;
    void OnOccupyModePointInitFinish(Ref<WaypointMarkerUI> marker, Ref<Rect> screenRoot, Ref<Node> topCell);

    // Deployment.
    void CollectSpawnerAreas();
    Vec3 PointInArea(Ref<CircleSpawnerArea> area) const;
    Ref<CircleSpawnerArea> AreaOf(OccupyPointID point) const;
    bool CanDeployAt(OccupyPointID point) const;
    void OnDeployCellClick(OccupyPointID point);
    void OnPlayerChangeDeployPoint(OccupyPointID pointID);
    void RefreshDeployInfo();
    void UpdateDelpoyUIHomePos() const;

    std::vector<Ref<OccupyPoint>> points_;
    std::map<OccupyPointID, Ref<CircleSpawnerArea>> spawnerAreas_;
    Ref<VehicleSpawner> vehicles_;
    float updateTroopsTimer = 0;  ///< s since the last bleed
    int playerDestroyVehicleCount = 0;
};

}  // namespace Dunvark
