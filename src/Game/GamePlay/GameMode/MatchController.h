#pragma once

#include <map>
#include <optional>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/GameMode/BattleResultData.h"
#include "Game/GamePlay/GameMode/GameMode.h"
#include "Game/GamePlay/GameMode/GameModeController.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class AIHumanSoldier_OccupyMode;
class Button;
class Camera;
class DeployPlayerEquip;
class Image;
class OpacityGroup;
class Routine;
class Template;
class Text;

/// What the two modes share: a match that ends when a team has no troops left, the player's death and return, and
/// the AI soldiers' spawning. A map carries both modes' controllers; the one whose mode was not chosen does nothing.
class MatchController : public GameModeController {
public:
    // Any of the widgets may be left unset.
    Ref<Image> CurBlueProgressImg;
    Ref<Image> CurRedProgressImg;
    Ref<Text> CurBlueTroopsTmp;
    Ref<Text> CurRedTroopsTmp;
    Ref<OpacityGroup> OutScreenMarkRootCg;
    Ref<OpacityGroup> DeployPlayerBgCg;
    Ref<DeployPlayerEquip> WeaponVehicleSelecter;
    Ref<Camera> EvrCam;  ///< the overview behind the deploy screen
    Ref<Node> EndView;   ///< where the result screen puts its camera
    AssetRef<Template> DeadBodyTemplate;

    /// The scene's controller of the chosen mode, hidden or not. Searches the world.
    static Ref<MatchController> FindLive();

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    bool IsLive() const { return isLive_; }
    bool IsMatchRunning() const { return isMatchStart && !isMatchOver; }
    int CurBlueTeamTroops() const { return blueTroops_; }
    int CurRedTeamTroops() const { return redTroops_; }
    int MaxTroops() const { return maxTroops_; }
    /// There once the match is over.
    const std::optional<BattleResultData>& Result() const { return result_; }
    void OnMatchOver();

    void SetDeployPlayerUIState(bool isShow);
    /// The deploy button's handler.
    void OnPlayerRelive();
    /// Where the player will appear next; None in a mode without a choice.
    OccupyPointID CurPlayerDeployPoint() const { return deployPoint_; }
    virtual Vec3 GetPlayerSpawnPos(OccupyPointID point) const = 0;
    /// For an AI soldier.
    virtual Vec3 GetSpawnPos(CharacterTeam team) const = 0;
    /// The nearest walkable point, if there is one close by; otherwise `sourcePos`, and false.
    static bool TryGetValidNavMeshPos(Vec3 sourcePos, Vec3& resultPos);
    /// Stands a soldier taken from the pool at `expectedPos`, or as near to it as the mesh allows.
    virtual void SetupAISpawnPosition(AIHumanSoldier_OccupyMode& ai, Vec3 expectedPos, CharacterTeam team) const = 0;

protected:
    virtual GameMode Mode() const = 0;
    /// The deploy point at the start and after each death.
    virtual OccupyPointID DefaultDeployPoint() const { return OccupyPointID::None; }
    /// Whether the markers vanish as soon as the match ends.
    virtual bool HidesMarkersAtEnd() const { return false; }
    /// The mode's own share of the result.
    virtual void FinishMatch(BattleResultData&) {}
    virtual void ReportEmptyPool(CharacterTeam) const {}

    void InitMatchData();
    void InitDeployPointData();
    void LoseTroops(CharacterTeam team, int count);
    bool IsDeployScreenShown() const { return isDeployScreenShown_; }
    /// Facing any way. A soldier placed `withAgent` false cannot walk.
    static void PlaceSoldier(AIHumanSoldier_OccupyMode& ai, Vec3 position, bool withAgent);

    OccupyPointID deployPoint_ = OccupyPointID::None;
    EventListeners listeners_;

private:
    // Troops.
    void OnSoldierDead(CharacterTeam team, int uid);
    void RefreshTroopsUI() const;
    void ShowResult();
    BattleResultData MakeResult() const;

    // The player's death and return.
    Ref<Button> DeployButton() const;
    void OnPlayerDead();
    void ShowDeadBody() const;
    void EndDeployCountdown();

    // AI soldiers.
    Routine SpawnAllSoldierOnGameStart();
    void OnSpawnAISoldier(CharacterTeam team);
    void OnAISoldierRelive(std::map<int, CharacterTeam> dic);

    bool isLive_ = false;
    bool isDeployScreenShown_ = false;
    bool isMatchStart = false;
    bool isMatchOver = false;
    int teamMaxSoldierCount = 16;
    int maxTroops_ = 0;
    int blueTroops_ = 0;
    int redTroops_ = 0;
    std::optional<BattleResultData> result_;
};

}  // namespace Dunvark
