/*
 * Checks a solver that bends a chain of three nodes so that the last one meets a target. The
 * fixture lays shoulder, elbow and hand in a line along z, one unit apart, so the hand rests at 2
 * and can reach no further. Tests move the target or the weights, run frames and compare world
 * positions.
 */
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Core/Clock.h"
#include "Engine/Scene/Node.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

/// Turns its node about y in its per-frame step, which comes before the solver's.
struct Spinner : Component {
    // Makes 450 degrees in the one second of its test, a full turn and a quarter, which takes the
    // target from forward to right.
    float degreesPerSecond = 450;
    void OnFrame() override {
        GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(degreesPerSecond * Time().Delta(), Axis::Up));
    }
};

class LimbSolverTest : public EngineTest {
protected:
    LimbSolverTest() {
        elbow.SetLocalPosition(Axis::Forward);
        hand.SetLocalPosition(Axis::Forward);
        solver->bones = {&shoulder, &elbow, &hand};
        solver->target = &target;
    }

    Node& shoulder = world.Create("Shoulder");
    Node& elbow = shoulder.AddChild("Elbow");
    Node& hand = elbow.AddChild("Hand");
    Node& target = world.Create("Target");
    Ref<LimbSolver> solver = shoulder.Add<LimbSolver>();
};

TEST_F(LimbSolverTest, ReachesBendsTowardsTheHintAndStraightensBeyondReach) {
    solver->hint = &world.Create("Hint");
    solver->hint->SetPosition({0, -3, 0});
    target.SetPose({1, 0, 1}, FromEuler({0, 90, 0}));
    RunFrames(1);
    EXPECT_THAT(hand.Position(), IsNear({1, 0, 1}));
    EXPECT_THAT(hand.Forward(), IsNear(Axis::Right));
    // The hand is 1.414 away, so the elbow sits beside the midpoint at the square root of 1 - 0.5,
    // on the side of the hint.
    EXPECT_THAT(elbow.Position(), IsNear({0.5f, -0.7071f, 0.5f}));
    target.SetPosition({9, 0, 0});
    RunFrames(1);
    EXPECT_THAT(hand.Position(), IsNear({2, 0, 0}));
}

TEST_F(LimbSolverTest, WeightsDoNotAccumulate) {
    target.SetPosition({0, 0, 1});
    // Weights are clamped to 0 and 1. At a half the hand stays midway between 2 and 1 after ten
    // frames; solving from the last result would creep on towards 1.
    for (const auto& [weight, reach] : {std::pair{0.5f, 1.5f}, {3, 1}, {-1, 2}}) {
        solver->SetPositionWeight(weight);
        solver->SetRotationWeight(weight);
        RunFrames(10);
        EXPECT_THAT(hand.Position(), IsNear({0, 0, reach})) << weight;
    }
}

TEST_F(LimbSolverTest, FollowsATargetOnARotor) {
    Node& rotor = world.Create("Rotor");
    rotor.Add<Spinner>();
    target.SetParent(&rotor);
    target.SetPosition(Axis::Forward);
    RunSeconds(1);
    EXPECT_THAT(hand.Position(), IsNear(Axis::Right));
}

}  // namespace
}  // namespace Dunvark
