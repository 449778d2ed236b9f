#pragma once

#include "Game/GamePlay/GameMode/MatchController.h"

namespace Dunvark {

/// Team deathmatch: troops fall by deaths alone.
class TeamDeathModeController final : public MatchController {
public:
    // The children of each node are the points.
    Ref<Node> BlueSpawnPoints;
    Ref<Node> RedSpawnPoints;
    Ref<Node> RandomMovePoints;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    // The origin when there are no such points.
    Vec3 GetPlayerSpawnPos(OccupyPointID point) const override;
    Vec3 GetSpawnPos(CharacterTeam team) const override;
    /// Where an AI soldier roams next.
    Vec3 GetRandomMovePos() const;

private:
    GameMode Mode() const override { return GameMode::TeamDeathMatchMode; }
    void ReportEmptyPool(CharacterTeam team) const override;
    void SetupAISpawnPosition(AIHumanSoldier_OccupyMode& ai, Vec3 expectedPos, CharacterTeam team) const override;
};

}  // namespace Dunvark
