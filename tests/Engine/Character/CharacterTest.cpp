/*
 * Walks a first-person character through small scenes of boxes and checks where it ends up, how
 * fast it moves and whether it stays on the ground. Each test builds its scenery, puts the player
 * down with Place, which clears old motion and lets it settle, and then steers through Walk, Watch
 * or TapJump. Walk checks each frame for lost footing and jolts, so many tests need just a few
 * checks at the end. Unless a test runs or crouches, the pace forward is 4 units a second.
 */
#include "Engine/Character/CharacterMotor.h"
#include "Engine/Character/FirstPersonController.h"
#include "Engine/Character/MouseLook.h"
#include "Engine/Input/InputState.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/CapsuleShape.h"
#include "Engine/Scene/Node.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

/// Sets a velocity after each step's movement, as a grappling hook does.
class Walker : public FirstPersonController {
public:
    std::optional<Vec3> pull;
    int jumps = 0;

protected:
    void MovementStep() override {
        FirstPersonController::MovementStep();
        // Comes after the base step, so it replaces whatever velocity that step worked out from
        // input and ground.
        if (pull) Motor().SetVelocity(*pull);
    }
    void OnJumpStart() override { ++jumps; }
};

class CharacterTest : public EngineTest {
protected:
    CharacterTest() {
        // The ground's top is at y = 0, so a player's height reads directly as the height above
        // it.
        Box({-200, -1, -200}, {200, 0, 200});
        RunFrames(5);
    }

    Node& Box(Vec3 min, Vec3 max) {
        Node& box = scenery.AddChild("Box");
        box.SetPosition((min + max) / 2.0f);
        box.Add<BoxShape>()->SetSize(max - min);
        return box;
    }
    /// Rises along z from `foot`.
    void Ramp(Vec3 foot, float degrees) {
        const Quat tilt = FromEuler({-degrees, 0, 0});
        // The box is 40 long and 1 thick about its centre. Moving the centre 19 along the slope
        // and half a unit down puts the top face through `foot`, with one unit of box sunk before
        // it so that no gap opens at the bottom.
        Box({-2, 0, 0}, {2, 1, 40}).SetPose(foot + tilt * Vec3{0, -0.5f, 19}, tilt);
    }
    void Place(Vec3 position) {
        walker->moveDirection = Vec3{0};
        walker->Motor().SetVelocity(Vec3{0});
        player.SetPosition(position);
        RunSeconds(0.4f);
    }
    /// Calls `check` with each frame's motion.
    template <class Check>
    void Watch(float seconds, Check check) {
        for (float time = 0; time < seconds; time += frameSeconds) {
            const Vec3 before = At();
            RunFrames(1);
            check(At() - before);
        }
    }
    void Walk(Vec3 direction, float seconds) {
        // The direction is relative to where the player faces and stays set after the walk, so a
        // later Watch still sees the player pushing.
        walker->moveDirection = direction;
        Watch(seconds, [&](Vec3 motion) {
            // A failed ASSERT leaves only this lambda; the walk itself continues with its next
            // frame.
            ASSERT_TRUE(walker->IsGrounded()) << testing::PrintToString(At());
            ASSERT_LT(std::abs(motion.y), 0.13f) << "a jolt at " << testing::PrintToString(At());
        });
    }
    void TapJump() {
        walker->jumpRequested = true;
        RunFrames(1);
        walker->jumpRequested = false;
    }
    Vec3 At() const { return player.Position(); }
    static auto IsAbout(Vec3 expected) { return IsWithin(0.04f, expected); }

    Node& scenery = world.Create("Scenery");
    Node& player = world.Create("Player");
    Ref<Walker> walker = player.Add<Walker>();
};

TEST_F(CharacterTest, AOneFramePressJumpsToItsHeight) {
    frameSeconds = 1.0f / 144;
    for (const float height : {1.1f, 1.4f, 0.5f}) {
        walker->baseJumpHeight = height;
        const float floor = At().y;
        float top = 0;
        TapJump();
        Watch(1.2f, [&](Vec3) { top = std::max(top, At().y); });
        // Compares the top of the arc with the asked height at 144 frames a second, with a press
        // that lasts one of those frames.
        EXPECT_NEAR(top - floor, height, 0.015f);
        EXPECT_TRUE(walker->IsGrounded());
    }
}

TEST_F(CharacterTest, JumpsOnceForEachPressEvenSlightlyEarlyOrLate) {
    walker->jumpRequested = true;
    RunSeconds(2);
    // The button was held for two seconds, time for several jumps; a new one needs a release
    // first.
    EXPECT_EQ(walker->jumps, 1);
    walker->jumpRequested = false;

    Place({0, 3, 0});
    TapJump();
    while (At().y > 0.6f) RunFrames(1);
    EXPECT_EQ(walker->jumps, 1) << "in mid-air";
    // Pressed while still falling, at 0.6 or less above the ground. The request has to be kept
    // until the landing.
    TapJump();
    RunSeconds(1.2f);
    EXPECT_EQ(walker->jumps, 2) << "just before landing";

    Box({-2, 0, -2}, {2, 3, 2});
    Place({0, 3, 0});
    walker->moveDirection = Axis::Forward;
    // The count limits the loop, so a player that never leaves the ledge fails the test instead of
    // hanging it.
    for (int i = 0; i < 60 && walker->IsGrounded(); ++i) RunFrames(1);
    RunFrames(2);
    TapJump();
    RunFrames(2);
    EXPECT_EQ(walker->jumps, 3) << "just past the ledge";
}

TEST_F(CharacterTest, GlidesEvenlyOverSeamsAndAlongWallsAtAnyFrameRate) {
    // Floor and wall are both made of tiles one unit long, so the player crosses a seam in each of
    // them again and again.
    for (float z = 100; z < 140; ++z) {
        Box({148, 0, z}, {152, 1, z + 1});
        Box({151, 1, z}, {152, 4, z + 1});
    }
    for (const float rate : {30.0f, 60.0f, 144.0f}) {
        frameSeconds = 1 / rate;
        Place({150.5f, 1, 101});
        Walk({3, 0, 4}, 1);
        // The direction 3, 4 is cut to length 1, or 0.6 and 0.8. The wall takes the sideways part,
        // which leaves 0.8 * 4 = 3.2 along z.
        Watch(3, [&](Vec3 motion) { ASSERT_THAT(motion * rate, IsWithin(0.03f, Vec3{0, 0, 3.2f})) << rate; });
    }
}

TEST_F(CharacterTest, ReachesItsSpeedsAndStopsShort) {
    walker->backwardSpeed = 2;
    player.SetEuler({0, 90, 0});
    // Facing along x, a step back goes towards -x. The length of 2 is cut to 1, so the speed is
    // the backward speed of 2 and not 4.
    Walk({0, 0, -2}, 0.2f);
    EXPECT_THAT(walker->Motor().Velocity(), IsNear({-2, 0, 0}));
    walker->runRequested = true;
    Walk({0, 0, 1}, 0.3f);
    EXPECT_THAT(walker->Motor().Velocity(), IsNear({7, 0, 0}));
    Walk({0, 0, 0}, 0.17f);
    EXPECT_THAT(walker->Motor().Velocity(), IsNear({0, 0, 0}));
}

TEST_F(CharacterTest, TakesKerbsAtAnyPaceAndAngleButNotLowWalls) {
    Box({-50, 0, 1}, {50, 0.4f, 50});
    for (const Vec3 direction : {Vec3{0, 0, 1}, Vec3{0, 0, 0.15f}, Vec3{0.95f, 0, 0.25f}}) {
        Place({0, 0, 0});
        Walk(direction, 4);
        EXPECT_NEAR(At().y, 0.4f, 0.02f);
        // Four seconds at 4 units make 16 for a full push, and a shorter direction is slower in
        // proportion: 0.15 gives 2.4. The kerb must not cost any of that distance.
        EXPECT_NEAR(At().z, direction.z * 16, 0.3f);
        Walk(-direction, 4.3f);
        EXPECT_NEAR(At().y, 0, 0.02f);
    }
    Box({-5, 0, -9}, {5, 0.55f, -3});
    Place({0, 0, 0});
    Walk({0, 0, -1}, 2);
    // A wall of 0.55 is too high to step on. The player stops 0.36 before its face at -3, the room
    // its body takes up.
    EXPECT_THAT(At(), IsAbout({0, 0, -2.64f}));
}

TEST_F(CharacterTest, KeepsItsPaceAndFootingOnStairs) {
    // Fifteen steps, each 0.2 high and 0.3 deep, which reach 3 at the top.
    for (float i = 0; i < 15; ++i) Box({-2, 0, 1 + 0.3f * i}, {2, 0.2f * (i + 1), 30});
    for (const bool run : {false, true}) {
        Place({0, 0, 0});
        walker->runRequested = run;
        Walk({0, 0, 1}, 2);
        EXPECT_NEAR(At().y, 3, 0.02f);
        // The full distance without stairs would be 14 running and 8 walking, so little may be
        // lost on the way up.
        EXPECT_GT(At().z, run ? 13 : 7.5f);
        Walk({0, 0, -1}, 2.6f);
        EXPECT_NEAR(At().y, 0, 0.02f);
    }
}

TEST_F(CharacterTest, WalksAndRestsOnSlopesUpToTheLimit) {
    Ramp({0, 0, 1}, 40);
    Walk({0, 0, 1}, 2);
    // Of the 8 units walked, 7 lie on the ramp. Keeping the pace level gives 7 * tan 40, about
    // 5.9; the same pace measured along the slope would give about 4.5 and fail.
    EXPECT_GT(At().y, 5);
    Walk({0, 0, 0}, 0.6f);
    const Vec3 rest = At();
    TapJump();
    RunSeconds(2);
    EXPECT_THAT(At(), IsAbout(rest));
    Walk({0, 0, -1}, 2.5f);

    Ramp({10, 0, 1}, 60);
    Place({10, 0, 0});
    Walk({0, 0, 1}, 2);
    EXPECT_LT(At().y, 0.1f);
    // Jumping again and again must not become a way to climb a slope that is too steep to walk.
    for (int i = 0; i < 30; ++i) {
        TapJump();
        RunFrames(9);
        ASSERT_LT(At().y, 2);
    }
}

TEST_F(CharacterTest, RestsInASharpCornerAndCanJumpOutOfATrough) {
    for (const float side : {-1.0f, 1.0f}) {
        Box({0, 0, 0}, {0.2f, 8, 10}).SetPose({side, 0, 3}, FromEuler({0, -20 * side, 0}));
        Box({0, 0, 0}, {0.2f, 8, 10}).SetPose({20, 2, 0}, FromEuler({0, 0, 25 * side}));
    }
    Walk({0.1f, 0, 1}, 3);
    // The player still pushes into the corner here, and must not tremble between the two walls.
    Watch(1, [](Vec3 motion) { ASSERT_THAT(motion, IsNear({0, 0, 0})); });
    Walk({0, 0, -1}, 1);
    EXPECT_LT(At().z, 1.5f);

    // The two leaning walls are only 25 degrees off upright and leave no floor between them. Each
    // is too steep to stand on, but a player wedged there must still be able to jump.
    Place({20.2f, 4, 0});
    RunSeconds(1);
    TapJump();
    RunFrames(3);
    EXPECT_EQ(walker->jumps, 1);
}

TEST_F(CharacterTest, StaysCrouchedUnderACeilingAndBumpsItsHead) {
    Box({-2, 1.5f, 1}, {2, 2, 5});
    Walk({0, 0, 1}, 1);
    // Standing, the body is stopped before the edge of the ceiling at z = 1.
    EXPECT_LT(At().z, 0.7f);
    walker->crouchRequested = true;
    Walk({0, 0, 1}, 0.6f);
    walker->crouchRequested = false;
    Walk({0, 0, 0}, 0.3f);
    // Crouched it is 1.4 high under a ceiling at 1.5, so it has to stay down after the button is
    // released, and a jump can lift it by 0.1 at most.
    EXPECT_TRUE(walker->IsCrouching());
    EXPECT_FLOAT_EQ(player.Get<CapsuleShape>()->Height(), 1.4f);
    TapJump();
    Watch(0.3f, [&](Vec3) { ASSERT_LT(At().y, 0.1f); });
    Walk({0, 0, 1}, 1);
    EXPECT_FALSE(walker->IsCrouching());
}

TEST_F(CharacterTest, ASetVelocityLeavesTheGroundAndSlidesAlongAThinWall) {
    Box({-50, 0, 3}, {50, 50, 3.05f});
    // A trigger across the path, which the player has to pass through unhindered.
    Box({-50, 0, 1}, {50, 50, 2}).Get<BoxShape>()->SetTrigger(true);
    walker->pull = Normalized(Vec3{2, 1, 2}) * 17.0f;
    RunSeconds(1);
    EXPECT_FALSE(walker->IsGrounded());
    // The pull moves the player about 0.19 along z in a frame, more than the wall's thickness of
    // 0.05, so the way itself has to be tested and not just its end.
    EXPECT_NEAR(At().z, 2.64f, 0.02f);
    EXPECT_THAT(At(), IsWithin(0.8f, Vec3{11, 5.4f, 2.64f}));
}

TEST_F(CharacterTest, ATeleportIntoSomethingEndsOutsideItAndAboveGround) {
    Box({10, 0, -5}, {20, 1, 5});
    Box({30, 0, -5}, {40, 20, 5});
    // Just under the ground and deep in it the way out is up. In the low box it is up as well,
    // onto the top, but one unit inside the tall one it is sideways.
    const std::pair<Vec3, Vec3> cases[] = {
        {{5, -0.2f, 0}, {5, 0, 0}}, {{5, -0.9f, 0}, {5, 0, 0}}, {{15, 0, 0}, {15, 1, 0}}, {{31, 0, 0}, {29.6f, 0, 0}}};
    for (const auto& [to, expected] : cases) {
        Place(to);
        EXPECT_THAT(At(), IsWithin(0.08f, expected));
        EXPECT_TRUE(walker->IsGrounded());
    }
}

TEST_F(CharacterTest, MovingShapesShoveItWithoutFlingingOrSinkingIt) {
    Node& soldier = scenery.AddChild("Soldier");
    soldier.Add<CapsuleShape>();
    Node& truck = Box({-1, 0.3f, -9}, {1, 2.5f, -5});
    Node& lid = Box({-3, 5, -3}, {3, 6, 3});
    const std::tuple<Node&, Vec3, Vec3> cases[] = {
        {soldier, {0, 1, -2}, {0, 0, 4}}, {truck, {0, 1.4f, -5}, {0, 0, 12}}, {lid, {0, 3, 0}, {0, -2.5f, 0}}};
    for (const auto& [mover, from, velocity] : cases) {
        mover.SetPosition(from);
        Place({0, 0, 0});
        Watch(1, [&, &node = mover, step = velocity * frameSeconds](Vec3) {
            // Sets the position directly, so the shape has no velocity the character could take
            // over. At 12 units a second the truck must push it along without leaving it any such
            // speed.
            node.SetPosition(node.Position() + step);
            ASSERT_GE(At().y, 0);
            ASSERT_LT(Length(walker->Motor().Velocity()), 3);
        });
        EXPECT_GT(Length(At()), 0.5f) << mover.Name();
        mover.SetActive(false);
    }
}

TEST_F(CharacterTest, RefusesWhatIsNotANumber) {
    const Vec3 bad{std::nanf(""), 0, 0};
    EXPECT_THROW(walker->Motor().SetVelocity(bad), std::invalid_argument);
    EXPECT_THROW(walker->Motor().Move(bad, 1), std::invalid_argument);
    // A node takes any position, so this one is not refused with an exception. The fault is logged
    // under the player's name, and the player returns to where it last stood.
    player.SetPosition(bad);
    RunFrames(2);
    EXPECT_THAT(log.TakeErrors(), testing::Contains(testing::HasSubstr("Player")));
    EXPECT_THAT(At(), IsAbout({0, 0, 0}));
}

TEST_F(CharacterTest, LooksWithinThePitchLimitsUnlessPaused) {
    walker->mouseLook = player.Add<MouseLook>();
    walker->cameraNode = &player.AddChild("Camera");
    walker->mouseLook->minPitch = -60;
    for (const bool paused : {false, true}) {
        walker->SetPaused(paused);
        walker->moveDirection = paused ? Axis::Forward : Vec3{0};
        Input().SendMouseMove({450, 5000});
        RunFrames(5);
        // The mouse moves far past the limit, so the pitch stops at 60 degrees up: cos 60 = 0.5
        // and sin 60 = 0.866, facing x. While paused, the second move must not turn it further.
        EXPECT_THAT(walker->cameraNode->Forward(), IsNear({0.5f, 0.866f, 0}));
        EXPECT_THAT(At(), IsAbout({0, 0, 0}));
    }
}

}  // namespace
}  // namespace Dunvark
