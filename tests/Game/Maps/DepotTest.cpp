#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Scene/SceneLoader.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

constexpr Vec3 EyeHeight{0, 1.7f, 0};

class DepotTest : public EngineTest {
protected:
    DepotTest() {
        Scenes().Load("Depot");
        RunFrames(1);
    }

    std::vector<Vec3> PointsOf(const std::string& list) const {
        std::vector<Vec3> points;
        for (const Ref<Node>& child : world.Find(list, Hidden::Include)->Children())
            points.push_back(child->Position());
        EXPECT_GE(points.size(), 8u) << list;
        return points;
    }
};

// The mesh keeps only what can be reached from its one seed, so the points on it can all reach each other.
TEST_F(DepotTest, EverySpawnAndRoamPointCanBeReached) {
    for (const char* list : {"BlueSpawnPoints", "RedSpawnPoints", "RandomMovePoints"}) {
        for (const Vec3 point : PointsOf(list)) {
            EXPECT_TRUE(NearestNavPoint(point, 0.5f, "Soldier")) << list << " at " << point.x << ", " << point.z;
        }
    }
}

TEST_F(DepotTest, NoSpawnIsSeenFromTheEnemysHalf) {
    for (const char* list : {"BlueSpawnPoints", "RedSpawnPoints"}) {
        for (const Vec3 spawn : PointsOf(list)) {
            for (const Vec3 post : PointsOf("RandomMovePoints")) {
                if (post.z * spawn.z > 0) continue;
                EXPECT_TRUE(CastLine(post + EyeHeight, spawn + EyeHeight, {LayerMask::Of(0), Zones::Skip}))
                    << post.x << ", " << post.z << " sees " << spawn.x << ", " << spawn.z;
            }
        }
    }
}

// Where a lane's edge runs on in line with the edge of the open ground beside it, one that had come to its corner
// could step off the lane and be sent back to the corner, over and over.
TEST_F(DepotTest, SoldiersHeldUpInTheStackLaneGetRoundItsCorners) {
    for (const float side : {1.0f, -1.0f}) {
        std::vector<Ref<NavAgent>> crowd;
        for (const float x : {24.6f, 25.2f, 25.8f}) {
            Node& node = world.Create("Idler");
            node.SetPosition(Vec3(x, 0, 16.2f) * side);
            crowd.push_back(node.Add<NavAgent>());
        }
        Node& node = world.Create("Walker");
        node.SetPosition(Vec3(25, 0, 25) * side);
        const Ref<NavAgent> walker = node.Add<NavAgent>();
        RunFrames(1);
        for (const Ref<NavAgent>& idler : crowd) idler->SetStopped(true);
        ASSERT_TRUE(walker->SetDestination(Vec3(27.6f, 0, 3.95f) * side));
        RunSeconds(20);
        EXPECT_FALSE(walker->HasPath()) << "held at " << node.Position().x << ", " << node.Position().z;
    }
}

}  // namespace
}  // namespace Dunvark
