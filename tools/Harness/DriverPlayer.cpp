/*
 * Places the player or an enemy, and turns the view, by setting positions and angles directly
 * instead of by input. GoTo and GoToEnemy look for free ground around a goal through StandBeside;
 * SummonEnemy brings a soldier to the player, and Face just turns. Each needs a player or his
 * vehicle in the scene, and runs one frame once it is done, so that the game takes up the change
 * before the next step.
 */
#include <algorithm>

#include "Engine/Character/CharacterMotor.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"

namespace Dunvark {
namespace {

constexpr float StandOffs[] = {2, 3.5f};  // m; the farther for what is long, as a helicopter
constexpr float GroundReach = 100;        // m
constexpr float BodyRadius = 0.5f;        // m

/// The ground under `spot`, if a soldier has room there.
std::optional<Vec3> StandingRoom(Vec3 spot, Ref<Node> player) {
    QueryFilter solid(DefaultQueryLayers, Zones::Skip);
    // Without this the player's own body would take up the spot when he is already near it.
    solid.ignore = player;
    // Starts 1 m above the spot, so that ground slightly higher than the goal is still found.
    const std::optional<Hit> ground = CastRay(spot + Axis::Up, -Axis::Up, GroundReach, solid);
    // The sphere spans 0.5 m to 1.5 m above the ground, which keeps the ground itself from
    // counting as an obstacle.
    if (!ground || !OverlapSphere(ground->point + Axis::Up, BodyRadius, solid).empty()) return std::nullopt;
    return ground->point;
}

/// Puts the player near the goal, facing it. False if there is no room.
bool StandBeside(Vec3 goal) {
    const Ref<Node> player = GameHelper::PlayerGoRef;
    // All four sides are tried at 2 m before any at 3.5 m.
    for (const float standOff : StandOffs) {
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 facing = AngleAxis(yaw, Axis::Up) * Axis::Forward;
            // He stands against the direction he faces. For a goal at (10, 0, 10), yaw 0 puts him
            // at (10, 0, 8) looking along +z, and yaw 90 at (8, 0, 10) looking along +x.
            const std::optional<Vec3> feet = StandingRoom(goal - facing * standOff, player);
            if (!feet) continue;
            player->SetPosition(*feet);
            // Or the speed he had before would carry him on from the new place.
            player->Get<CharacterMotor>()->SetVelocity(Vec3{0});
            player->Get<MyMouseLook>()->SetAngle({0, yaw, 0});
            return true;
        }
    }
    return false;
}

}  // namespace

void Driver::GoTo(std::string_view node) {
    const Ref<Node> player = GameHelper::PlayerGoRef;
    if (!player) throw Failure("there is no player");
    const std::vector<Ref<Node>> named = CurrentWorld().FindAll(node);
    if (named.empty()) throw Failure("there is no node {}", node);
    const auto distance = [&](Ref<Node> other) { return Distance(other->Position(), player->Position()); };
    // Just the nearest node is tried. If it has no room around it this fails, even if another of
    // that name has.
    if (!StandBeside(std::ranges::min(named, {}, distance)->Position()))
        throw Failure("there is no room beside {}", node);
    RunFrame();
}

void Driver::GoToEnemy() {
    if (!GameHelper::PlayerGoRef) throw Failure("there is no player");
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
        if (!unit || unit->IsDead() || unit->Team != GameHelper::PlayerRivalTeam()) continue;
        // Unlike GoTo this goes on to the next one when there is no room, so it need not end at
        // the nearest enemy.
        if (StandBeside(unit->GetNode().Position())) return RunFrame();
    }
    throw Failure("there is no enemy with room beside him");
}

void Driver::SummonEnemy(float distance) {
    const Ref<IDriveVehicle> vehicle = GameHelper::CurPlayerDrivingVehicle;
    const Ref<Node> near = vehicle ? vehicle->VehicleGo : GameHelper::PlayerGoRef;
    if (!near) throw Failure("there is no player");
    const Vec3 ahead = Flat(near->Forward());
    // Looking straight up or down leaves no direction along the ground, and a zero vector cannot
    // be normalized; +z serves then.
    const Vec3 spot = near->Position() + (SqrLength(ahead) > 0 ? Normalized(ahead) : Axis::Forward) * distance;
    // The ray runs from a height of 100 m down to -100 m, whatever the player's own height, and
    // the first surface of layer 0 that it meets is the ground.
    const std::optional<Hit> ground = CastRay(Flat(spot) + Axis::Up * GroundReach, -Axis::Up, 2 * GroundReach,
                                              QueryFilter(LayerMask::Of(0), Zones::Skip));
    if (!ground) throw Failure("there is no ground {} m ahead", distance);
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
        if (!unit || unit->IsDead() || unit->Team != GameHelper::PlayerRivalTeam()) continue;
        if (unit->GetNode().Get<IDriveVehicle>()) continue;
        const Ref<NavAgent> agent = unit->GetNode().GetInChildren<NavAgent>();
        // A soldier with no agent, or whose agent cannot be warped there, is moved directly.
        if (!agent || !agent->Warp(ground->point)) unit->GetNode().SetPosition(ground->point);
        return RunFrame();
    }
    throw Failure("there is no enemy soldier");
}

void Driver::Face(std::string_view node) {
    const Ref<IDriveVehicle> vehicle = GameHelper::CurPlayerDrivingVehicle;
    const Ref<Node> near = vehicle ? vehicle->VehicleGo : GameHelper::PlayerGoRef;
    if (!near) throw Failure("there is no player");
    const std::vector<Ref<Node>> named = CurrentWorld().FindAll(node);
    if (named.empty()) throw Failure("there is no node {}", node);
    const auto distance = [&](Ref<Node> other) { return Distance(other->Position(), near->Position()); };
    const Vec3 way = Flat(std::ranges::min(named, {}, distance)->Position() - near->Position());
    if (!vehicle) {
        // Yaw 0 is along +z and grows towards +x, hence x before z: a node at (3, 0, 3) from the
        // player gives 45, one straight along +x gives 90.
        near->Get<MyMouseLook>()->SetAngle({0, std::atan2(way.x, way.z) * Rad2Deg, 0});
        return RunFrame();
    }
    const Ref<ViecleTpsCamFollow> camera = vehicle->VehicleGo->Root().GetInChildren<ViecleTpsCamFollow>();
    if (!camera) throw Failure("the vehicle has no orbit camera");
    // The orbit camera looks along z at a yaw of 90, and along -x at 0.
    camera->rotate.x = std::atan2(way.z, -way.x) * Rad2Deg;
    RunFrame();
}

}  // namespace Dunvark
