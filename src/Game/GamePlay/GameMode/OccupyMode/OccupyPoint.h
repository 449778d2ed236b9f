#pragma once

#include <set>

#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/GameMode/OccupyMode/PointBadge.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class BoxShape;
class CharacterBase;
class CircleSpawnerArea;
class OccupyModeController;
class Rect;

/// A capture point: a zone that the team with more units inside first drains and then fills.
class OccupyPoint final : public Component, public IContactListener {
public:
    static constexpr int playerOccupyingScorePerSecond = 10;
    static constexpr int playerCompleteOccupyBonusScore = 250;

    OccupyPointID CurOccupyPointID = OccupyPointID::None;
    CharacterTeam CurPointBelongTeam = CharacterTeam::White;
    Ref<CircleSpawnerArea> SpawnerArea;
    float blueTeamProgressValue = 0;  ///< 0..1
    float redTeamProgressValue = 0;   ///< 0..1
    float progressBaseSpeed = 0.02f;  ///< a second, for each unit of the majority's lead
    // As of the last recount.
    int blueTeamCharacterCount = 0;
    int redTeamCharacterCount = 0;
    float randomAIReachPosRadius = 8;  ///< m; for a point without a box

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { listeners_.RemoveAll(); }
    void OnZoneEnter(Shape& other) override;
    void OnZoneLeave(Shape& other) override;

    bool IsPlayerInPoint() const;
    /// A destination for an AI unit, drawn towards the middle.
    Vec3 GetRandomPosInPointRange() const;
    bool IsCharacterInPointInnerRange(Ref<CharacterBase> character) const;
    /// Binds the point to its widgets. A later call changes the marker and keeps the deploy cell.
    void InitPointInfoUI(Ref<Node> marker, Ref<Rect> screenRoot, Ref<Node> topCell);

private:
    // Presence.
    /// Alive, and touching the box.
    bool IsPresent(Ref<CharacterBase> character) const;
    /// Null for a team that cannot capture.
    std::set<int>* UIDsOf(CharacterTeam team);
    void Recount(CharacterTeam team);
    void OnSoldierDead(CharacterTeam team, int uid);
    void DropStalePlayer();

    // Capture.
    void UpdateProgress();
    void Advance(CharacterTeam majority, float step);
    void UpdatePlayerScore(CharacterTeam majority, CharacterTeam formerOwner);

    // Display.
    void RefreshWidgets();
    void RefreshRangeEffect();
    void MakeDeployCell(Node& screenRoot);
    void PlaceDeployCell();

    EventListeners listeners_;
    float playerOccupyingScoreTimer = 0;  ///< seconds of capturing that are not paid yet
    Ref<Node> midPoint;
    Ref<Node> areaVfxBlue;
    Ref<Node> areaVfxRed;
    Ref<Node> areaVfxWhite;
    Ref<BoxShape> areaCheckBoxCollider;
    Ref<OccupyModeController> occupyModeController;
    std::set<int> blueTeamCharacterUIDList;
    std::set<int> redTeamCharacterUIDList;
    PointBadge outScreenPointInfoUITrans;
    PointBadge topShowPoint;
    PointBadge deployPointInfoUITrans;
};

}  // namespace Dunvark
