/*
 * Drives crowds and single walkers over surfaces built from plain boxes, and checks routes,
 * arrival, avoidance, stairs and refused input. The fixture lays the ground; a test adds
 * obstacles, then a surface, then agents, and lets frames run while it watches positions. Agents
 * made through the fixture also go into a shared list, which the arrival check and the replay test
 * read. Obstacles come before the surface, and in most tests the surface comes before the first
 * destination is set, since a destination is refused while there is no ground to walk on.
 */
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavKeepOut.h"
#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxShape.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class NavigationTest : public EngineTest {
protected:
    // The box's foot is at -1 and it is 1 m high, so the ground's top lies at y = 0 and reaches 80
    // m from the origin along x and z. Tests that ask for points at 500 or 1500 rely on that edge.
    NavigationTest() { AddBox({0, -1, 0}, {160, 1, 160}); }

    // Takes the middle of the underside, not the centre, so a height can be changed without
    // working out the position again: foot 0 and height 9 put the centre at 4.5.
    void AddBox(Vec3 foot, Vec3 size) {
        Node& node = world.Create("Box");
        node.SetPosition(foot + Axis::Up * size.y / 2.0f);
        node.Add<BoxShape>()->SetSize(size);
    }

    /// Five by five houses on pavements, with streets between.
    void AddTown() {
        // Pavements 20 m wide stand 24 m apart, which leaves streets of 4 m. A house of 17 m
        // leaves a 1.5 m strip of pavement on its sides, 0.15 m above the street. The town ends at
        // 58 m from the middle, so the seed and the crossing agents at 70 m start clear of it.
        for (float x = -48; x <= 48; x += 24) {
            for (float z = -48; z <= 48; z += 24) {
                AddBox({x, 0, z}, {20, 0.15f, 20});
                AddBox({x, 0, z}, {17, 9, 17});
            }
        }
    }

    Ref<NavSurface> AddSurface(const char* kind = "Soldier", NavSettings settings = {}) {
        // These fields are set after the component has been added, and BadInputIsRefused changes
        // the seeds later still. That works only as long as the surface does not read them inside
        // Add.
        const Ref<NavSurface> surface = world.Create(kind).Add<NavSurface>();
        surface->kind = kind;
        surface->settings = settings;
        surface->seeds = {{0, 0, -70}};
        return surface;
    }

    Ref<NavAgent> AddAgent(Vec3 position, const char* kind = "Soldier") {
        Node& node = world.Create("Walker");
        node.SetPosition(position);
        const Ref<NavAgent> agent = node.Add<NavAgent>();
        agent->kind = kind;
        // Whoever sets up a second crowd in the same test must empty this list first, or the
        // arrival check would wait for the old agents as well.
        agents.push_back(agent);
        return agent;
    }

    /// Two armies that swap ends.
    void SendAcross(int count) {
        for (int i = 0; i < count; ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            // Even numbers start at z = 70 and odd ones at -70, with neighbours in a row 2 m
            // apart. Negating the start mirrors x too: agent 0 goes from (-50, 70) to (50, -70),
            // so the paths cross in the middle rather than run side by side.
            const Vec3 start(static_cast<float>(i) - 50, 0, 70 * side);
            const Ref<NavAgent> agent = AddAgent(start);
            agent->priority = 30 + i % 20;
            // A failed ASSERT leaves this helper but not the test that called it, so the agents
            // not yet made would simply be absent.
            ASSERT_TRUE(agent->SetDestination(-start));
        }
    }

    /// Each must have been at its path's end when it let go of the path.
    void ExpectAllArriveWithin(float seconds) {
        // A copy, since agents are struck off as they arrive while the fixture's list must stay
        // whole.
        std::vector<Ref<NavAgent>> underWay = agents;
        for (float time = 0; time < seconds && !underWay.empty(); time += frameSeconds) {
            RunFrames(1);
            std::erase_if(underWay, [](const Ref<NavAgent>& agent) {
                if (agent->HasPath()) return false;
                // Measured against the path's end and not the destination asked for, so a partial
                // path counts as arrival too. Height is left out. PathEnd is read after HasPath
                // has turned false, so it has to outlive the path.
                EXPECT_LT(Length(Flat(At(agent) - agent->PathEnd())), agent->stoppingDistance + 0.5f);
                return true;
            });
        }
        EXPECT_EQ(underWay.size(), 0u);
    }

    static Vec3 At(const Ref<NavAgent>& agent) { return agent->GetNode().Position(); }

    std::vector<Ref<NavAgent>> agents;
};

TEST_F(NavigationTest, AHundredAgentsCrossATown) {
    AddTown();
    AddSurface();
    SendAcross(100);
    for (const auto& agent : agents) EXPECT_EQ(agent->Status(), PathStatus::Complete);
    ExpectAllArriveWithin(80);
}

TEST_F(NavigationTest, CrowdsPassOneDoorBothWaysToSharedDestinations) {
    // The boxes are 80 m wide and centred 40.9 m out, so their inner edges leave a door 1.8 m wide
    // and 4 m deep. Their outer edges lie at 120.9 m, past the ground's edge at 80, so there is no
    // way round.
    AddBox({-40.9f, 0, 0}, {80, 3, 4});
    AddBox({40.9f, 0, 0}, {80, 3, 4});
    AddSurface();
    for (int i = 0; i < 40; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        // Each side of twenty shares one destination, 8 m beyond the wall's middle. They cannot
        // all stand on it, so this also tests that agents give up their paths when others hold the
        // spot.
        AddAgent({static_cast<float>(i) / 2 - 10, 0, 10 * side})->SetDestination({0, 0, -8 * side});
    }
    ExpectAllArriveWithin(30);
}

TEST_F(NavigationTest, HistoryRepeatsAtAnyFrameRate) {
    AddTown();
    // One run on the town they share. The agents are taken out of the list and hidden and the
    // surface is switched off at the end, so that the next run meets nothing left by this one.
    const auto play = [&](float framesPerSecond) {
        const Ref<NavSurface> surface = AddSurface();
        SendAcross(40);
        frameSeconds = 1 / framesPerSecond;
        RunSeconds(30);
        std::vector<Vec3> velocities;
        for (const auto& agent : std::exchange(agents, {})) {
            velocities.push_back(agent->Velocity());
            agent->GetNode().SetActive(false);
        }
        surface->SetEnabled(false);
        return velocities;
    };
    // The velocities are compared bit for bit. 1/64 and 1/16 s are exact in binary, so both rates
    // add up to the same 30 s without rounding, in 1920 and 480 frames.
    const std::vector<Vec3> first = play(64);
    EXPECT_EQ(play(64), first);
    EXPECT_EQ(play(16), first);
}

TEST_F(NavigationTest, SoldiersWalkRoundOneAnotherAndRoundATank) {
    AddSurface();
    // Has no destination, and stands on the straight line of the agent that walks from z = -20 to
    // 20. The last check makes sure that it was walked round and not pushed aside.
    const auto tank = AddAgent({0, 0, 10});
    tank->radius = 2.5f;
    const auto north = AddAgent({0, 0, -20});
    const auto south = AddAgent({0, 0, 0});
    north->SetDestination({0, 0, 20});
    south->SetDestination({0, 0, -20});
    for (int frame = 0; frame < 900; ++frame) {
        RunFrames(1);
        // Checked after each frame, because two agents that passed through one another would be
        // well apart again by the end.
        ASSERT_GT(Distance(At(north), At(south)), 0.6f);
        ASSERT_GT(Distance(At(north), At(tank)), 2.6f);
    }
    EXPECT_FALSE(north->HasPath());
    EXPECT_LT(Distance(At(tank), {0, 0, 10}), 0.01f);
}

TEST_F(NavigationTest, OneThatSlipsPastABlockadeKeepsCloseRoundTheNextCorner) {
    // A lane 2 m wide that turns left round the end of its northern wall, stopped up just before the turn.
    AddBox({-6, 0, 5}, {12, 3, 10});
    AddBox({-6, 0, -2.5f}, {12, 3, 1});
    AddSurface();
    // They stand 0.4 m apart across the lane, which runs from z = -2 to 0, and 1 m short of the
    // corner at x = 0. The walker has to squeeze through them.
    for (const float z : {-0.6f, -1.0f, -1.4f}) AddAgent({-1, 0, z})->SetStopped(true);
    const auto walker = AddAgent({-10, 0, -1});
    walker->speed = 4.4f;
    walker->stoppingDistance = 0.5f;
    ASSERT_TRUE(walker->SetDestination({1, 0, 8}));
    float widest = -10;  // m east of the wall's end, while it has not yet turned
    for (int frame = 0; frame < 900 && walker->HasPath(); ++frame) {
        RunFrames(1);
        // Past z = 0 the walker has turned the corner and may go further east, so its x no longer
        // counts.
        if (At(walker).z < 0) widest = std::max(widest, At(walker).x);
    }
    EXPECT_FALSE(walker->HasPath()) << "held up for good";
    // It is still slipping through the others as it comes to the turn. Were it not to brake onto the corner, it would
    // swing out wide here, and where nothing holds it in, to and fro across the corner.
    EXPECT_LT(widest, 1.1f) << "swung wide of the corner at 0.4 m";
}

TEST_F(NavigationTest, EachKindTakesItsOwnWay) {
    // Two walls 10 m thick and 6 m high leave a gap of 3 m in the middle. Their outer ends are at
    // 61.5 m, which leaves 18.5 m of ground to go round by.
    AddBox({-31.5f, 0, 0}, {60, 6, 10});
    AddBox({31.5f, 0, 0}, {60, 6, 10});
    AddBox({0, 0, 50}, {10, 30, 10});
    const auto park = world.Create("Park").Add<NavKeepOut>();
    park->GetNode().SetPosition({40, 0, 40});
    park->size = {20, 4, 20};
    park->kinds = {"Tank"};
    AddSurface();
    AddSurface("Tank", {.radius = 2.5f, .cellSize = 0.5f});
    // The 6 m walls are below the 14 m it flies over, so its way is straight; the 30 m tower is
    // not, and blocks it.
    AddSurface("Helicopter", {.radius = 6, .height = 25, .cellSize = 1, .fliesOver = 14});
    const auto soldier = AddAgent({0, 0, -20});
    const auto tank = AddAgent({4, 0, -20}, "Tank");
    tank->turnsFirst = true;
    tank->turnSpeed = 45;
    tank->acceleration = 4;
    tank->stoppingDistance = 2;
    const auto helicopter = AddAgent({20, 0, -20}, "Helicopter");
    helicopter->heightOffset = 20;
    for (const auto& agent : agents) agent->SetDestination(Flat(At(agent)) + Vec3(0, 0, 40));
    EXPECT_NEAR(soldier->RemainingDistance(), 40, 1);
    // With a radius of 2.5 m it cannot use the 3 m gap. Rounding the wall's end at about x = 64
    // takes two legs of some 62 m and 10 m along the end, about 134 m in place of 40.
    EXPECT_GT(tank->RemainingDistance(), 120);
    EXPECT_NEAR(helicopter->RemainingDistance(), 40, 2);
    EXPECT_TRUE(NearestNavPoint({40, 0, 40}, 1));
    // The keep-out reaches 10 m from its middle along x and z, so a search of 8 m finds nothing
    // for the kind it names, while the soldiers' search above finds ground within 1 m.
    EXPECT_FALSE(NearestNavPoint({40, 0, 40}, 8, "Tank"));
    EXPECT_FALSE(NearestNavPoint({0, 0, 50}, 8, "Helicopter"));
    ExpectAllArriveWithin(60);
    EXPECT_NEAR(At(helicopter).y, 20, 0.01f);
}

TEST_F(NavigationTest, OnlyReachableGroundCounts) {
    AddTown();
    AddSurface();
    EXPECT_FALSE(NearestNavPoint({0, 0, 0}, 5)) << "inside a house";
    // The roof is flat enough to stand on, but no way leads there from the seed.
    EXPECT_FALSE(NearestNavPoint({0, 9, 0}, 5)) << "on its roof";
    // Ground ends at x = 80, and the nearest point is expected a little inside that edge.
    EXPECT_NEAR(NearestNavPoint({1500, 0, 0}, 2000).value().x, 79.5f, 0.5f);
    EXPECT_THAT(NavTriangles(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                               testing::Each(testing::Truly([](Vec3 p) { return p.y < 0.2f; }))));
    const auto agent = AddAgent({0, 0, -70});
    EXPECT_FALSE(agent->SetDestination({500, 0, 0}));
    EXPECT_EQ(agent->Status(), PathStatus::Invalid);
    // Lies inside the house whose walls run from z = -56.5 to -39.5. The call still succeeds, but
    // the path is partial and ends on the pavement in front, hence the height of 0.15 below.
    EXPECT_TRUE(agent->SetDestination({0, 0, -50}));
    ExpectAllArriveWithin(10);
    EXPECT_EQ(agent->Status(), PathStatus::Partial);
    EXPECT_NEAR(At(agent).y, 0.15f, 0.01f) << "on the pavement";
}

TEST_F(NavigationTest, FeetFollowStairs) {
    // Twelve boxes share one centre, each 0.6 m shorter and 0.18 m higher than the last, so their
    // near edges make treads 0.3 m deep starting at z = 0, 0.3, 0.6 and so on, up to 2.16 m.
    for (float stair = 0; stair < 12; ++stair) AddBox({0, 0, 10}, {4, 0.18f * (stair + 1), 20 - 0.6f * stair});
    AddSurface();
    const auto agent = AddAgent({0, 0, -5});
    agent->SetDestination({0, 2.16f, 10});
    for (int frame = 0; frame < 360; ++frame) {
        RunFrames(1);
        // Rebuilds the stair height from z: at z = 1.0, 1.0 / 0.3 rounds up to 4, which gives 0.72
        // m. The tolerance is one step and a little more, as the feet may lead or lag by a step at
        // an edge.
        ASSERT_NEAR(At(agent).y, 0.18f * std::clamp(std::ceil(At(agent).z / 0.3f), 0.0f, 12.0f), 0.19f);
    }
    EXPECT_NEAR(At(agent).y, 2.16f, 0.01f);
}

TEST_F(NavigationTest, GameCodeStopsTurnsMovesAndWarpsAnAgent) {
    AddSurface();
    const auto agent = AddAgent({0, 1, 0});
    Node& node = agent->GetNode();
    agent->SetDestination({50, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(node.Euler().y, 90, 5);
    EXPECT_NEAR(Length(agent->Velocity()), agent->speed, 0.01f);

    agent->SetStopped(true);
    agent->SetVelocity(Vec3(0));
    const Vec3 halt = At(agent);
    RunSeconds(1);
    EXPECT_LT(Distance(At(agent), halt), 0.001f);

    // No new destination is given: the path must have outlived the stop. The node is then moved by
    // hand to 10 m short of the goal, and with no turn speed it has to get there without turning.
    agent->SetStopped(false);
    agent->turnSpeed = 0;
    node.SetPose({40, 0, 0}, NoRotation);
    RunSeconds(4);
    EXPECT_LT(Distance(At(agent), {50, 0, 0}), 0.05f);
    EXPECT_EQ(node.Rotation(), NoRotation);

    EXPECT_FALSE(agent->Warp({500, 0, 0}));
    EXPECT_TRUE(agent->Warp({5, 1, 5}));
    EXPECT_LT(Distance(At(agent), {5, 0, 5}), 0.01f);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnMesh());
    // Moved while the agent is off, so switching it on again has to find the ground at the new
    // place and put the feet down from y = 1.
    node.SetPosition({9, 1, 9});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnMesh());
    EXPECT_LT(Distance(At(agent), {9, 0, 9}), 0.01f);
}

TEST_F(NavigationTest, BadInputIsRefused) {
    const auto agent = AddAgent({0, 0, 0});
    EXPECT_FALSE(agent->IsOnMesh());
    EXPECT_FALSE(agent->SetDestination({1, 0, 1}));
    EXPECT_FALSE(NearestNavPoint({0, 0, 0}, 2000));
    EXPECT_TRUE(NavTriangles().empty());
    // The seed hangs 50 m above the ground. Ten frames may bring just one complaint, not one per
    // frame.
    AddSurface("Tank")->seeds = {{0, 50, 0}};
    RunFrames(10);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("seed")));

    AddSurface();
    // No frame has run since the surface was added, so the agent that was there before it must be
    // picked up at once.
    EXPECT_TRUE(agent->IsOnMesh());
    const Vec3 bad(std::nanf(""));
    EXPECT_FALSE(agent->SetDestination(bad));
    EXPECT_FALSE(agent->Warp(bad));
    agent->SetVelocity(bad);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Walker"), HasSubstr("Walker"), HasSubstr("Walker")));
}

}  // namespace
}  // namespace Dunvark
