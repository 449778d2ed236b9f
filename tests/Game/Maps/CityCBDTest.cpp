/*
 * Loads the CityCBD scene and probes its navigation meshes and colliders, so that a change to the
 * map that strands a spawn, opens a sight line or leaves a gap in the bounds shows up as a failed
 * test. The fixture's constructor loads the scene afresh for each test. The tests then look up
 * nodes by path and hold their positions against the mesh of one kind of agent, or cast rays and
 * boxes against chosen layers.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

constexpr float SpawnDiscRadius = 5;  ///< m
constexpr Vec3 EyeHeight{0, 1.7f, 0};

/// A mesh keeps only what can be reached from its one seed, so whatever lies on it can reach everything else on it.
class CityCBDTest : public EngineTest {
protected:
    CityCBDTest() {
        Scenes().Load("CityCBD");
        RunFrames(1);
    }

    // Hidden::Include also finds nodes that are switched off. The path has to exist, since the
    // result is dereferenced at once.
    Vec3 PlaceOf(const std::string& path) const { return world.Find(path, Hidden::Include)->Position(); }

    void ExpectOnMesh(Vec3 point, std::string_view kind) const {
        EXPECT_TRUE(NearestNavPoint(point, 0.5f, kind)) << kind << " at " << point.x << ", " << point.z;
    }

    // Samples the centre, as Vec3(0) adds nothing, and four points on the rim. A hole between
    // these five points goes unnoticed.
    void ExpectDiscOnMesh(Vec3 center, float radius, std::string_view kind) const {
        for (const Vec3 side : {Vec3(0), Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
            ExpectOnMesh(center + side * radius, kind);
        }
    }

    // The count is checked because a loop over an empty list would pass without testing anything.
    void ExpectChildrenOnMesh(const std::string& path, int atLeast, std::string_view kind) const {
        const Ref<Node> list = world.Find(path, Hidden::Include);
        EXPECT_GE(list->ChildCount(), atLeast) << path;
        for (const Ref<Node>& child : list->Children()) ExpectOnMesh(child->Position(), kind);
    }

    const std::vector<std::string> points{"PointA", "PointB", "PointC", "PointD", "PointE"};
    const std::vector<std::string> teams{"Blue", "Red"};
};

TEST_F(CityCBDTest, EverySpawnSlotAndGoalCanBeReached) {
    for (const std::string& team : teams) {
        ExpectDiscOnMesh(PlaceOf("Home" + team), SpawnDiscRadius, "Soldier");
        ExpectChildrenOnMesh(team + "SpawnPoints", 8, "Soldier");
        ExpectChildrenOnMesh(team + "VehiclePos/Tank", 4, "Tank");
        ExpectChildrenOnMesh(team + "VehiclePos/Helicopter", 4, "Helicopter");
        ExpectDiscOnMesh(PlaceOf(team + "VehiclePos/PlayerTankPos"), 3, "Tank");
        ExpectDiscOnMesh(PlaceOf(team + "VehiclePos/PlayerHeliPos"), 4, "Tank");
        ExpectOnMesh(PlaceOf(team + "Half/Camp/SupplySite"), "Tank");
    }
    ExpectChildrenOnMesh("RandomMovePoints", 15, "Soldier");
    for (const std::string& point : points) {
        for (const char* kind : {"Soldier", "Tank", "Helicopter"}) ExpectDiscOnMesh(PlaceOf(point), 3, kind);
        ExpectDiscOnMesh(PlaceOf(point + "/SpawnArea"), SpawnDiscRadius, "Soldier");
    }
}

TEST_F(CityCBDTest, NoPointSeesIntoAHome) {
    for (const std::string& team : teams) {
        for (const std::string& point : points) {
            // The cast has to hit something between the two eye points, 1.7 m above their nodes.
            // Zones are skipped so that they cannot pass for cover.
            EXPECT_TRUE(CastLine(PlaceOf(point) + EyeHeight, PlaceOf("Home" + team) + EyeHeight,
                                 {LayerMask::Of(0), Zones::Skip}))
                << point << " sees " << team;
        }
    }
}

TEST_F(CityCBDTest, HelicoptersFlyClearOfTheBuildings) {
    const Node& helicopter =
        Assets().Require<Template>("RuntimeLoad/Prefab/Vehicle/AI/HelicopterAI_OccupyMode")->Prototype();
    const float flyingHeight = helicopter.GetInChildren<NavAgent>()->heightOffset;
    const std::vector<Vec3> corners = NavTriangles("Helicopter");
    ASSERT_FALSE(corners.empty());
    // The room that it takes about its node: the reach of its rotors, from its nose tilted down to its rotor head.
    const Vec3 room{5.5f, 3, 5.5f};
    // Each run of three corners is one triangle, of which the first corner and the centroid are
    // tried.
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        for (const Vec3 place : {corners[i], (corners[i] + corners[i + 1] + corners[i + 2]) / 3.0f}) {
            // The box is centred 1 m above the flying height, so it reaches further above the node
            // than below it.
            const Vec3 middle = place + Axis::Up * (flyingHeight + 1);
            const std::vector<Ref<Shape>> hits = OverlapBox(middle, room, NoRotation, LayerMask::Of(0));
            // The message is evaluated only on failure, so front() is never called on an empty
            // list.
            EXPECT_TRUE(hits.empty()) << hits.front()->GetNode().Path() << " at " << middle.x << ", " << middle.z;
        }
    }
}

TEST_F(CityCBDTest, TheBoundsAreClosed) {
    const LayerMask bounds = LayerMask::Of(world.Find("Ceiling")->Layer());
    // Negative pitch looks up, so from each height the rays go out level, 30 and 80 degrees up,
    // every 2 degrees of yaw. That makes 3 * 180 * 3 = 1620 rays.
    for (const float height : {0.5f, 40.f, 149.f}) {
        for (float yaw = 0; yaw < 360; yaw += 2) {
            for (const float pitch : {0.f, -30.f, -80.f}) {
                const Vec3 direction = FromEuler({pitch, yaw, 0}) * Axis::Forward;
                EXPECT_TRUE(CastRay({0, height, 0}, direction, 300, bounds)) << height << " m up, yaw " << yaw;
            }
        }
    }
    // From 10 m up, a ray of 10.1 m finds ground in each corner only if it lies no lower than 0.1
    // m below zero.
    for (const float x : {-111.9f, 111.9f}) {
        for (const float z : {-177.9f, 177.9f}) EXPECT_TRUE(CastRay({x, 10, z}, -Axis::Up, 10.1f, LayerMask::Of(0)));
    }
}

}  // namespace
}  // namespace Dunvark
