/*
 * Drives a sprung, wheeled rig loaded from a template over flat ground, a kerb and a slope, and
 * checks that it rests, steers, brakes and outlives being moved or hidden. A small driver
 * component turns a pair of side rates into wheel torque and speed caps in each physics step. The
 * fixture lets the rig settle before a test starts; tests then set the rates, run some seconds and
 * look at the hull. A last test runs whole engines side by side in sequence to compare their
 * histories.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

/// Drives as a tank does: full torque always, with each side's speed set by its cap.
struct RigDriver : Component {
    // A wheel of radius 0.45 m that rolls at 10 m/s spins at about 22.2 rad/s, so a rate of 1
    // means 10 m/s.
    static constexpr float Torque = 5000, Downforce = 25000, TopSpin = 10 / 0.45f;
    Vec2 rates{0};  ///< left and right; forwards is positive
    Ref<RigidBody> hull;
    std::vector<Ref<RigidBody>> wheels;

    void OnCreate() override {
        // Takes the first body found in the rig, so the template must have the hull ahead of the
        // wheels.
        hull = GetNode().GetInChildren<RigidBody>();
        wheels = GetNode().FindDescendant("Wheels")->GetAllInChildren<RigidBody>();
    }
    void OnPhysicsStep() override {
        // Pushes along the hull's own down, not the world's, so that the wheels are pressed onto a
        // slope as well.
        hull->AddLocalForce({0, -Downforce, 0});
        for (const auto& wheel : wheels) {
            // The wheels of the two sides are mounted half a turn apart, so the same rolling
            // direction needs opposite signs about their own axes.
            const float rate = IsLeft(*wheel) ? -rates.x : rates.y;
            wheel->AddLocalTorque({0, Sign(rate) * Torque, 0});
            // A rate of 0 caps the spin at 0, and that is what brakes the rig.
            wheel->SetMaxAngularSpeed(std::abs(rate) * TopSpin);
        }
    }
    void OnFrame() override {
        for (const auto& wheel : wheels) {
            // Keeps the spin about the wheel's own y axis and sets the other two angles back to
            // how the side is mounted, so no tilt builds up.
            wheel->GetNode().SetLocalEuler({0, wheel->GetNode().LocalEuler().y, IsLeft(*wheel) ? 0 : 180});
        }
    }
    static bool IsLeft(const RigidBody& wheel) { return wheel.GetNode().LocalPosition().y > 0; }
};
REGISTER_COMPONENT(RigDriver);

void AddBlock(Vec3 position, Vec3 size, float pitch = 0) {
    Node block("Block");
    // Posed and sized before it is instantiated, so the copy appears complete.
    block.SetLocalPose(position, FromEuler({pitch, 0, 0}));
    block.Add<BoxShape>()->SetSize(size);
    Instantiate(block);
}

Ref<RigDriver> AddRigOnGround() {
    AddBlock({0, -0.5f, 0}, {300, 1, 300});
    return Instantiate(*Assets().Require<Template>("Physics/WheeledRig"))->Add<RigDriver>();
}

class WheelJointTest : public EngineTest {
protected:
    // Runs after the members below have been set up, so the rig is there and has 2 s to sink onto
    // its springs.
    WheelJointTest() { RunSeconds(2); }

    void Drive(Vec2 rates, float seconds) {
        driver->rates = rates;
        RunSeconds(seconds);
    }

    // The order of these three matters: members are set up as declared, and each one is reached
    // through the one before.
    Ref<RigDriver> driver = AddRigOnGround();
    RigidBody& hull = *driver->hull;
    const Node& hullNode = hull.GetNode();
};

TEST_F(WheelJointTest, RestsOnItsSpringsWithoutCreeping) {
    const Vec3 start = hull.Position();
    EXPECT_NEAR(start.y, 0.77f, 0.02f);
    RunSeconds(30);
    EXPECT_THAT(hull.Position(), IsWithin(0.01f, start));
    EXPECT_LT(Angle(hull.Rotation(), NoRotation), 0.3f);
}

TEST_F(WheelJointTest, DrivesStraightAtTheCappedSpeedAndBrakes) {
    Drive({1, 1}, 8);
    EXPECT_THAT(hull.Velocity(), IsWithin(0.3f, Vec3(0, 0, 10)));
    EXPECT_NEAR(hull.Position().x, 0, 0.7f);
    Drive({0, 0}, 3);
    EXPECT_LT(Length(hull.Velocity()), 0.05f);
}

TEST_F(WheelJointTest, PivotsOnTheSpot) {
    // Left forwards and right backwards turns it towards +x, a positive spin about y. Rolling
    // without slip at 5 m/s, 1.4 m out, would give 3.6 rad/s; the bound is far lower, as the
    // wheels scrub sideways.
    Drive({0.5f, -0.5f}, 4);
    EXPECT_GT(hull.AngularVelocity().y, 0.7f);
    EXPECT_LT(Length(Flat(hull.Position())), 0.5f);
    EXPECT_LT(Angle(hullNode.Up(), Axis::Up), 2);
}

TEST_F(WheelJointTest, TakesAKerbAtACrawl) {
    // Its top is at 0.15 m and its edge at z = 4. The rig should ride that much above its resting
    // 0.77, at 0.92, having crept at 1.5 m/s for 7 s.
    AddBlock({0, 0, 24}, {20, 0.3f, 40});
    Drive({0.15f, 0.15f}, 7);
    EXPECT_THAT(hull.Position(), IsWithin(1.0f, Vec3(0, 0.92f, 10)));
    EXPECT_NEAR(hull.Position().y, 0.92f, 0.03f);
}

TEST_F(WheelJointTest, ClimbsTwentyDegreesAndParksThere) {
    // The tilted top comes out of the ground near z = 6. Six seconds at 5 m/s leave some 24 m of
    // climbing, and a sine of 0.34 turns that into about 8 m of height.
    AddBlock({0, -0.5f, 6}, {20, 1, 120}, -20);
    Drive({0.5f, 0.5f}, 6);
    EXPECT_GT(hull.Position().y, 7);
    EXPECT_NEAR(Angle(hullNode.Up(), Axis::Up), 20, 3);

    Drive({0, 0}, 1.5f);
    EXPECT_LT(Length(hull.Velocity()), 0.2f);
    // Height stays free, so the hull can still settle on its springs; hence the 2 s before the
    // position is taken.
    hull.SetFrozen({.moveX = true, .moveZ = true, .turnY = true});
    RunSeconds(2);
    const Vec3 parked = hull.Position();
    RunSeconds(10);
    EXPECT_THAT(hull.Position(), IsWithin(0.01f, parked));
}

TEST_F(WheelJointTest, SurvivesBeingTeleportedHiddenAndDestroyed) {
    Node& root = driver->GetNode();
    for (const bool hide : {false, true}) {
        Drive({0.5f, 0.5f}, 2);
        Drive({0, 0}, 2);
        root.SetActive(!hide);
        RunFrames(3);
        root.SetPose(root.Position() + Vec3(40, 0.5f, 0), root.Rotation() * FromEuler({0, 90, 0}));
        // Read after the move, since the turn is about the root and not the hull. Three seconds at
        // 5 m/s make 15 m, less about one for getting up to speed.
        const Vec3 target = hullNode.Position() + hullNode.Forward() * 14.0f;
        root.SetActive(true);
        Drive({0.5f, 0.5f}, 3);
        EXPECT_THAT(hull.Position(), IsWithin(1.5f, target));
        // Wheels left behind by the move would no longer be 1.4 m from the middle.
        for (const auto& wheel : driver->wheels) EXPECT_NEAR(std::abs(wheel->GetNode().LocalPosition().y), 1.4f, 0.02f);
    }
    root.Destroy();
    RunFrames(5);
}

TEST(WheeledRigHistory, OneSeedGivesOneHistory) {
    const auto run = [](uint64_t seed) {
        // Declared before the engine, so the folder is removed after the engine has shut down.
        const TempDir dataDir;
        Engine engine(
            {.seed = seed, .assetRoots = TestAssetRoots(dataDir.Path()), .dataDir = dataDir.Path(), .display = {}});
        const Ref<RigDriver> driver = AddRigOnGround();
        // The values stand in braces, where C++ evaluates from left to right, so the random
        // numbers are drawn in a fixed order.
        for (int i = 0; i < 30; ++i) AddBlock({Rng().Range(-15.0f, 15.0f), 0, Rng().Range(4.0f, 30.0f)}, {2, 0.3f, 2});
        std::vector<Vec3> history;
        for (int frame = 0; frame < 600; ++frame) {
            if (frame % 60 == 0) driver->rates = {Rng().Range(0.2f, 1.0f), Rng().Range(0.2f, 1.0f)};
            engine.RunFrame(1.0f / 60);
            history.push_back(driver->hull->Position());
        }
        return history;
    };
    const std::vector<Vec3> first = run(7);
    // Shows that the seed does change the course, without which the equality below would prove
    // little.
    EXPECT_NE(run(8), first);
    EXPECT_EQ(run(7), first);
}

}  // namespace
}  // namespace Dunvark
