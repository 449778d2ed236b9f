/*
 * Runs a capture zone from contacts to score. Zone contacts keep a set of unit ids for each team,
 * and Recount turns a set into a head count by testing who is really present. Each frame the
 * difference between the two counts drains or fills the progress, which settles the owner, and the
 * player is paid for his part in it. The sets only name candidates: a unit that is dead or no
 * longer touches the box may stay listed, but a recount leaves it out.
 */
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/CircleSpawnerArea.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {
namespace {

constexpr float RecountSeconds = 1;
constexpr float EnterVolume = 0.35f;
constexpr float LeaveVolume = 0.45f;

// Destinations lie within this share of the box's half size, and are then drawn towards the middle.
constexpr float DestinationShare = 0.48f;
constexpr float MinDestinationReach = 0.1f;  // m
constexpr float StrongPullChance = 0.55f;
constexpr float StrongPull = 0.72f;
constexpr float WeakPull = 0.45f;

// The inner range is the larger of these shares of the box and of the unit.
constexpr float InnerShareOfBox = 0.6f;
constexpr float InnerShareOfUnit = 0.65f;

// Null unless the trigger belongs to a valid player vehicle, so other colliders with no unit tag
// drop out of the zone handling.
Ref<CharacterBase> PlayerVehicleOf(Ref<PlayerVehicleTrigger> trigger) {
    return trigger && trigger->IsValidPlayerVehicle() ? trigger->VehicleCharacter : nullptr;
}

/// The soldier, or the vehicle that he drives.
Ref<CharacterBase> ResolvePlayer() {
    // The vehicle goes first because its body, not the soldier's, is then tested against the box.
    // Without a valid vehicle the soldier stands in, but only while his node is active.
    if (const Ref<IDriveVehicle> driven = GameHelper::CurPlayerDrivingVehicle; driven && driven->VehicleGo) {
        if (const auto vehicle = PlayerVehicleOf(driven->VehicleGo->GetInChildren<PlayerVehicleTrigger>())) {
            return vehicle;
        }
    }
    const Ref<Node> soldier = GameHelper::PlayerGoRef;
    return soldier && soldier->IsActive() ? soldier->Get<CharacterBase>() : nullptr;
}

// Soldiers are recognised by their tag, and anything else must carry the trigger of a player
// vehicle.
Ref<CharacterBase> CharacterOn(const Node& node) {
    const std::string& tag = node.Tag();
    const bool isUnit = tag == Const::Tags::BlueAI || tag == Const::Tags::RedAI || tag == Const::Tags::Player;
    return isUnit ? node.Get<CharacterBase>() : PlayerVehicleOf(node.Get<PlayerVehicleTrigger>());
}

// Stricter than CharacterOn for vehicles: one that rolls in while the player is not driving is
// still listed, but plays no sound.
bool CarriesPlayer(const Node& node) {
    return node.Tag() == Const::Tags::Player ||
           (GameHelper::IsPlayerDrivingVehicle() && PlayerVehicleOf(node.Get<PlayerVehicleTrigger>()));
}

}  // namespace

REGISTER_COMPONENT(OccupyPoint);

void OccupyPoint::DeclareFields(Fields& fields) {
    FIELD(CurOccupyPointID);
    FIELD(CurPointBelongTeam);
    FIELD(SpawnerArea);
    FIELD(blueTeamProgressValue);
    FIELD(redTeamProgressValue);
    FIELD(progressBaseSpeed);
    FIELD(randomAIReachPosRadius);
}

void OccupyPoint::OnCreate() {
    Node& node = GetNode();
    midPoint = node.Find("../MidPoint");
    areaCheckBoxCollider = node.Get<BoxShape>();
    areaVfxBlue = node.Find("RangeVfxBlue");
    areaVfxRed = node.Find("RangeVfxRed");
    areaVfxWhite = node.Find("RangeVfxWhite");
    // The point switches itself off in the other modes, so its frame updates do not run there.
    if (GameHelper::GameMode() != GameMode::OccupyMode) node.SetActive(false);
}

void OccupyPoint::OnEnable() { listeners_.Add(EventCode::OnSoldierDead, this, &OccupyPoint::OnSoldierDead); }

void OccupyPoint::OnStart() {
    occupyModeController = CurrentWorld().Get<OccupyModeController>();
    // Contacts alone would miss a unit that dies or vanishes inside the box. The timer brings both
    // counts up to date every second, even when nobody enters or leaves.
    Every(*this, RecountSeconds, [this] {
        Recount(CharacterTeam::Blue);
        Recount(CharacterTeam::Red);
    });
}

void OccupyPoint::OnFrame() {
    DropStalePlayer();
    UpdateProgress();
    RefreshRangeEffect();
    PlaceDeployCell();
}

void OccupyPoint::OnZoneEnter(Shape& other) {
    const Ref<CharacterBase> character = CharacterOn(other.GetNode());
    if (!character) return;
    std::set<int>* present = UIDsOf(character->Team);
    // The insert fails for an id that is already listed, such as the player's when his vehicle
    // follows him in, and the recount is then left out.
    if (present && present->insert(character->UID).second) Recount(character->Team);
    if (CarriesPlayer(other.GetNode())) SoundMgr::Instance().PlaySfx("InPoint", EnterVolume);
}

void OccupyPoint::OnZoneLeave(Shape& other) {
    const Ref<CharacterBase> character = CharacterOn(other.GetNode());
    if (!character) return;
    // The player shares his id with his vehicles, and may still be inside when one of them leaves.
    const bool playerStays = character->UID == PlayerUID && character != ResolvePlayer() && IsPlayerInPoint();
    // The id is kept if the player himself still touches the box, for instance on foot while his
    // former vehicle is the one that leaves.
    std::set<int>* present = UIDsOf(character->Team);
    if (present && !playerStays && present->erase(character->UID) > 0) Recount(character->Team);
    if (CarriesPlayer(other.GetNode())) SoundMgr::Instance().PlaySfx("OutPoint", LeaveVolume);
}

// Being listed is not enough: the player must be alive, touch the box and still be on the team
// under which his id was listed.
bool OccupyPoint::IsPlayerInPoint() const {
    const bool blue = blueTeamCharacterUIDList.contains(PlayerUID);
    const bool red = redTeamCharacterUIDList.contains(PlayerUID);
    if (!blue && !red) return false;
    const Ref<CharacterBase> player = ResolvePlayer();
    // IsPresent is false for null, so it must be tested before the team is read.
    return IsPresent(player) &&
           ((blue && player->Team == CharacterTeam::Blue) || (red && player->Team == CharacterTeam::Red));
}

Vec3 OccupyPoint::GetRandomPosInPointRange() const {
    const Vec3 middle = midPoint ? midPoint->Position() : GetNode().Position();
    Vec3 spot = middle;
    if (areaCheckBoxCollider) {
        // The reach is in the box's own space. A box 20 m wide gives 10 * 0.48 = 4.8 m to each
        // side, and the minimum keeps a very thin box from shrinking the range to nothing.
        const Vec3 reach = glm::max(areaCheckBoxCollider->Size() * 0.5f * DestinationShare, MinDestinationReach);
        const float x = Rng().Range(-reach.x, reach.x);
        const float z = Rng().Range(-reach.z, reach.z);
        // The offset goes through the node's transform, so the destinations turn with the box.
        spot = GetNode().ToWorldPoint(areaCheckBoxCollider->Center() + Vec3(x, 0, z));
    } else {
        const Vec2 offset = Rng().InsideUnitCircle() * randomAIReachPosRadius;
        spot += Vec3(offset.x, 0, offset.y);
    }
    const float pull = Rng().Value() < StrongPullChance ? StrongPull : WeakPull;
    // The pull is the part of the offset that is taken away. A spot 4.8 m out ends about 1.3 m
    // from the middle with the strong pull and 2.6 m with the weak one.
    return middle + Flat(spot - middle) * (1 - pull);
}

bool OccupyPoint::IsCharacterInPointInnerRange(Ref<CharacterBase> character) const {
    if (!character || !character->BodyRootCollider || !areaCheckBoxCollider) return false;
    const Bounds body = character->BodyRootCollider->WorldBounds();
    const Bounds box = areaCheckBoxCollider->WorldBounds();
    // The share of the unit matters for large vehicles. In a box 10 m long, a body of 1 m gets a
    // range of 6 m, while one of 12 m gets 7.8 m.
    Bounds inner{box.center, glm::max(box.size * InnerShareOfBox, body.size * InnerShareOfUnit)};
    // Only the ground plane is narrowed: the range keeps the full height of the box.
    inner.size.y = box.size.y;
    return inner.Intersects(body);
}

bool OccupyPoint::IsPresent(Ref<CharacterBase> character) const {
    return character && !character->IsDead() && character->BodyRootCollider && areaCheckBoxCollider &&
           areaCheckBoxCollider->WorldBounds().Intersects(character->BodyRootCollider->WorldBounds());
}

std::set<int>* OccupyPoint::UIDsOf(CharacterTeam team) {
    if (team == CharacterTeam::Blue) return &blueTeamCharacterUIDList;
    return team == CharacterTeam::Red ? &redTeamCharacterUIDList : nullptr;
}

// Call this for Blue or Red only, since the set is used without a null check. The player is looked
// up through ResolvePlayer, because his id may stand for the soldier or the vehicle. An id that
// finds no character counts as absent but stays in the set.
void OccupyPoint::Recount(CharacterTeam team) {
    int& count = team == CharacterTeam::Blue ? blueTeamCharacterCount : redTeamCharacterCount;
    count = static_cast<int>(std::ranges::count_if(*UIDsOf(team), [this](int uid) {
        return IsPresent(uid == PlayerUID ? ResolvePlayer() : AIMgr::Instance().GetAI(uid));
    }));
}

void OccupyPoint::OnSoldierDead(CharacterTeam team, int uid) {
    // Only the id goes here: the count keeps the dead soldier until the next recount, at most
    // about a second later.
    if (std::set<int>* present = UIDsOf(team)) present->erase(uid);
}

// The player is checked every frame instead of waiting for a leave contact. Once dropped he needs
// a new enter contact to be listed again, and the count follows at the next recount.
void OccupyPoint::DropStalePlayer() {
    const bool listed = blueTeamCharacterUIDList.contains(PlayerUID) || redTeamCharacterUIDList.contains(PlayerUID);
    if (!listed || IsPresent(ResolvePlayer())) return;
    blueTeamCharacterUIDList.erase(PlayerUID);
    redTeamCharacterUIDList.erase(PlayerUID);
}

void OccupyPoint::UpdateProgress() {
    const int blueLead = blueTeamCharacterCount - redTeamCharacterCount;
    // Equal numbers freeze the point, and so does an empty zone: progress does not decay by
    // itself.
    if (blueLead == 0) {
        playerOccupyingScoreTimer = 0;
        return;
    }
    const CharacterTeam majority = blueLead > 0 ? CharacterTeam::Blue : CharacterTeam::Red;
    // Advance may change the owner, and the score needs to know who held the point before.
    const CharacterTeam formerOwner = CurPointBelongTeam;
    // A lead of three units moves 0.02 * 3 = 0.06 a second, so an empty point fills in about 17 s.
    // One that the rival holds in full takes as long again to drain first.
    Advance(majority, progressBaseSpeed * static_cast<float>(std::abs(blueLead)) * Time().Delta());
    RefreshWidgets();
    UpdatePlayerScore(majority, formerOwner);
}

void OccupyPoint::Advance(CharacterTeam majority, float step) {
    const bool blue = majority == CharacterTeam::Blue;
    float& own = blue ? blueTeamProgressValue : redTeamProgressValue;
    float& rival = blue ? redTeamProgressValue : blueTeamProgressValue;
    if (rival > 0) {
        // What is left of the step is not carried over: with 0.01 remaining and a step of 0.03 the
        // rival stops at 0, and filling starts on the next frame. The owner does not change while
        // draining.
        rival = std::max(0.0f, rival - step);
        return;
    }
    own = std::min(1.0f, own + step);
    // The owner is settled only while filling, and anything short of full is neutral.
    CurPointBelongTeam = own >= 1 ? majority : CharacterTeam::White;
}

void OccupyPoint::UpdatePlayerScore(CharacterTeam majority, CharacterTeam formerOwner) {
    // No pay for a point that the team already owned. IsPlayerInPoint comes before ResolvePlayer
    // because it guarantees a character to read the team from.
    if (formerOwner == majority || !IsPlayerInPoint() || ResolvePlayer()->Team != majority) {
        playerOccupyingScoreTimer = 0;
    } else if (CurPointBelongTeam == majority) {
        // The capture was completed on this frame. The bonus replaces the pay by the second, and
        // it comes once, since on the next frame the majority is already the former owner.
        playerOccupyingScoreTimer = 0;
        Dispatcher::TriggerEvent(EventCode::OnPlayerAddScore, playerCompleteOccupyBonusScore);
        Dispatcher::TriggerEvent(EventCode::OnPlayerCompleteOccupyPoint);
    } else {
        playerOccupyingScoreTimer += Time().Delta();
        const int seconds = static_cast<int>(playerOccupyingScoreTimer);
        if (seconds == 0) return;
        // Whole seconds are paid and the fraction is kept: at 1.25 s the player gets 10 points and
        // 0.25 s stays on the timer.
        playerOccupyingScoreTimer -= static_cast<float>(seconds);
        Dispatcher::TriggerEvent(EventCode::OnPlayerAddScore, playerOccupyingScorePerSecond * seconds);
    }
}

}  // namespace Dunvark
