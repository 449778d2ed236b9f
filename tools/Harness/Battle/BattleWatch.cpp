/*
 * Tallies deaths, captures and units that get nowhere, from two sources: the death events, and a
 * look at the points and AI units every half second. OnCreate notes the points' first owners and
 * subscribes; from then on Look compares what it sees with what the look before left behind. The
 * tracks join the two sources: Follow notes there whether a unit is a vehicle, and OnSoldierDead,
 * which is told just a team and an id, reads it back. AddFigures changes nothing, so a report can
 * be made at any time.
 */
#include "Harness/Battle/BattleWatch.h"

#include <numeric>

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/AI/AIUnit.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Harness/StateReport.h"

namespace Dunvark {
namespace {

constexpr float LookInterval = 0.5f;  // s
constexpr float StuckSeconds = 30;
constexpr float Headway = 2;      // m
constexpr float MapBottom = -20;  // m

bool IsMoving(const AIUnit& unit) {
    using enum FsmStateType;
    const FsmStateType state = unit.CurState();
    return state == AI_Human_Soldier_MoveToTarget || state == AI_Tank_MoveToTarget || state == AI_HeliAir_MoveToTarget;
}

// The team's value is the index, so it must stay below 3, the size of the arrays.
size_t IndexOf(CharacterTeam team) { return static_cast<size_t>(team); }

Value TeamCounts(const std::array<int, 3>& counts) {
    return ByTeam(counts[IndexOf(CharacterTeam::Blue)], counts[IndexOf(CharacterTeam::Red)]);
}

/// The AI units of each team that are soldiers, or else vehicles.
Value UnitsByTeam(bool vehicles) {
    std::array<int, 3> counts{};
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
        if (unit && static_cast<bool>(unit->GetNode().Get<IDriveVehicle>()) == vehicles) ++counts[IndexOf(unit->Team)];
    }
    return TeamCounts(counts);
}

}  // namespace

REGISTER_COMPONENT(BattleWatch);

void BattleWatch::OnCreate() {
    for (const Ref<OccupyPoint>& point : CurrentWorld().GetAll<OccupyPoint>()) {
        points_.push_back({point, point->CurPointBelongTeam});
    }
    listeners_.Add(EventCode::OnSoldierDead, this, &BattleWatch::OnSoldierDead);
    listeners_.Add(EventCode::OnPlayerDead, this, &BattleWatch::OnPlayerDead);
    Every(*this, LookInterval, [this] { Look(); });
}

void BattleWatch::Look() {
    for (auto& [point, lastOwner] : points_) {
        const CharacterTeam owner = point->CurPointBelongTeam;
        // White does not replace the last owner. Blue, White, Blue is thus no capture, while Blue,
        // White, Red is one for Red. A point that starts White counts for the first team to take
        // it.
        if (owner == CharacterTeam::White || owner == lastOwner) continue;
        lastOwner = owner;
        ++captures_[IndexOf(owner)];
    }
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
        // A dead unit is passed over, or the track that OnSoldierDead erased would be made anew
        // while it lies dead.
        if (unit && !unit->IsDead()) Follow(*unit->GetNode().Get<AIUnit>());
    }
}

void BattleWatch::Follow(AIUnit& unit) {
    const Vec3 position = unit.GetNode().Position();
    Track& track = tracks_[unit.UID];
    track.secondsHeldUp += LookInterval;
    // The distance is from the last kept position, not from the last look, so slow progress adds
    // up: at 0.1 m a look, a unit has its 2 m after 20 looks, or 10 s, and starts afresh. One that
    // circles within 2 m is held up after 60 looks.
    if (!IsMoving(unit) || Distance(position, track.position) >= Headway) {
        track = {.position = position, .isVehicle = static_cast<bool>(unit.GetNode().Get<IDriveVehicle>())};
    }
    const bool hasLeft = position.y < MapBottom || !unit.NavAgent()->IsOnMesh();
    // The insertion succeeds once for an id, so a unit is logged and counted once, however long it
    // stays stuck.
    if ((hasLeft || track.secondsHeldUp >= StuckSeconds) && stuckUnits_.insert(unit.UID).second) {
        Log::Warning("Unit {} {} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m from its path's end, at {:.1f} m/s", unit.UID,
                     hasLeft ? "left the map" : "is stuck", position.x, position.y, position.z,
                     unit.NavAgent()->RemainingDistance(), Length(unit.NavAgent()->Velocity()));
    }
}

void BattleWatch::OnSoldierDead(CharacterTeam team, int uid) {
    ++deaths_[IndexOf(team)];
    // A unit that died before any look has no track; its death counts, but not as a vehicle's.
    const auto track = tracks_.find(uid);
    if (track == tracks_.end()) return;
    if (track->second.isVehicle) ++vehicleKills_;
    tracks_.erase(track);
}

void BattleWatch::AddFigures(Value& report) const {
    report.Set("deaths", TeamCounts(deaths_));
    report.Set("captures", std::reduce(captures_.begin(), captures_.end()));
    report.Set("capturesBy", TeamCounts(captures_));
    report.Set("vehicleKills", vehicleKills_);
    report.Set("playerDeaths", playerDeaths_);
    report.Set("soldiers", UnitsByTeam(false));
    report.Set("vehicles", UnitsByTeam(true));
    report.Set("stuckUnits", static_cast<double>(stuckUnits_.size()));
}

}  // namespace Dunvark
