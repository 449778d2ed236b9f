/*
 * Drives the tank's chassis template over simple ground by setting the static button flags of
 * Key_Bindings_CS for a stretch of simulated time, then reads the body's motion and the state of
 * its Wheel_Control_CS. The flags are shared by the whole process, so a button that is pressed has
 * to be released again before the next step or test. Other tests hang a gun or a turret on the
 * same body and check firing and aiming.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"
#include "Game/TankPhysics/Damage_Control_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Game/TankPhysics/Turret_Control_CS.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"
#include "Support/EngineTest.h"

namespace Dunvark::Maruvel::Dravik {
namespace {

// Gives the body the vehicle interface, so that GameHelper can name it as the vehicle that the
// player is driving.
struct TankSeat : Component, IDriveVehicle {};
REGISTER_COMPONENT(TankSeat);

class ChassisTest : public EngineTest {
protected:
    // The ground comes first so that the tank has something to land on, and the two seconds let it
    // settle and set its parking brake.
    ChassisTest() {
        AddGround(0);
        body = Instantiate(*Assets().Require<Template>("Vehicles/Tank/Chassis"))->Find("MainBody");
        GameHelper::CurPlayerDrivingVehicle = body->Add<TankSeat>();
        GameHelper::CurPlayerDrivingVehicle->CurVehicleType = VehicleType::Tank;
        RunSeconds(2);
    }

    // The slab is 1 m thick and centred half a metre down, so a flat one has its top at zero. A
    // positive slope rises along +z, out of the flat ground at about the given z.
    static void AddGround(float slope, float z = 0) {
        Node ground("Ground");
        ground.SetLocalPose({0, -0.5f, z}, FromEuler({-slope, 0, 0}));
        ground.Add<BoxShape>()->SetSize({300, 1, 300});
        Instantiate(ground);
    }

    // Takes the flag by reference and lets go at the end, so that the time run afterwards sees the
    // button up.
    void Hold(bool& button, float seconds) {
        button = true;
        RunSeconds(seconds);
        button = false;
    }

    Ref<Node> body;
};

TEST_F(ChassisTest, DrivesStraightBrakesAndPivots) {
    Hold(Key_Bindings_CS::IsForwardButtonPressing, 6);
    EXPECT_NEAR(body->Get<RigidBody>()->Velocity().z, 10, 0.5f);
    EXPECT_NEAR(body->Position().x, 0, 1);
    Hold(Key_Bindings_CS::IsStopButtonPressing, 3);
    EXPECT_TRUE(body->Get<Wheel_Control_CS>()->parkingBrake);
    const Vec3 parked = body->Position();
    Hold(Key_Bindings_CS::IsRightButtonPressing, 1.5f);
    // A forward x above 0.5 means a turn of more than 30 degrees to the right, made almost on the
    // spot.
    EXPECT_GT(body->Forward().x, 0.5f);
    EXPECT_LT(Length(body->Position() - parked), 1.5f);
}

TEST_F(ChassisTest, TheButtonsSetTheThrottleAndEachSidesRate) {
    using Keys = Key_Bindings_CS;
    const Ref<Wheel_Control_CS> chassis = body->Get<Wheel_Control_CS>();
    // Driving straight gives the two sides opposite signs. Equal rates therefore mean tracks that
    // run against each other.
    const auto expect = [&](float throttle, float left, float right, std::string_view when) {
        EXPECT_NEAR(chassis->moveAxis.y, throttle, 0.02f) << when;
        EXPECT_NEAR(chassis->wheelLeftRate, left, 0.02f) << when;
        EXPECT_NEAR(chassis->wheelRightRate, right, 0.02f) << when;
    };
    Hold(Keys::IsForwardButtonPressing, 0.25f);
    expect(0.5f, -0.5f, 0.5f, "forward, half way after 0.25 s");
    Hold(Keys::IsForwardButtonPressing, 0.3f);
    expect(1, -1, 1, "forward, full after 0.5 s");
    RunSeconds(1);
    expect(0.8f, -0.8f, 0.8f, "coasting at 0.2 a second");
    Hold(Keys::IsStopButtonPressing, 0.2f);
    expect(0, 0, 0, "the brake takes 4 a second");

    // The short press gives a throttle of only 0.1, and turning brings it up to 0.25. The 0.6
    // built up in 0.3 s below is more than that and stays.
    Hold(Keys::IsForwardButtonPressing, 0.05f);
    Hold(Keys::IsRightButtonPressing, 0.2f);
    EXPECT_NEAR(chassis->moveAxis.y, 0.25f, 0.02f) << "turning keeps a quarter of the throttle";
    Hold(Keys::IsStopButtonPressing, 0.2f);
    Hold(Keys::IsForwardButtonPressing, 0.3f);
    Hold(Keys::IsRightButtonPressing, 0.5f);
    EXPECT_NEAR(chassis->moveAxis.y, 0.6f, 0.02f) << "and more is kept as it is";

    Hold(Keys::IsStopButtonPressing, 0.3f);
    Keys::IsRightButtonPressing = true;
    RunSeconds(0.2f);
    expect(0, -0.5f, -0.5f, "on the spot, at half rate");
    Keys::IsBackwardButtonPressing = true;
    RunSeconds(0.5f);
    Keys::IsRightButtonPressing = Keys::IsBackwardButtonPressing = false;
    // Backing straight at half throttle would give 0.5 and -0.5. The turn adds 0.5 to both,
    // against -0.5 when turning on the spot, which makes 1 and 0.
    expect(-0.5f, 1, 0, "backing to the right swings the tail right");

    Hold(Keys::IsStopButtonPressing, 0.3f);
    body->Broadcast(TankPart::SelectedMessage, false);
    Keys::IsForwardButtonPressing = Keys::IsLeftButtonPressing = true;
    RunSeconds(0.5f);
    Keys::IsForwardButtonPressing = Keys::IsLeftButtonPressing = false;
    expect(0, 0, 0, "a tank that is not selected ignores the buttons");
}

TEST_F(ChassisTest, ClimbsTwentyDegreesAndParksThere) {
    AddGround(20, 8);
    Hold(Key_Bindings_CS::IsForwardButtonPressing, 6);
    Hold(Key_Bindings_CS::IsStopButtonPressing, 3);
    const Vec3 parked = body->Position();
    // On a slope of 20 degrees, 7 m of height takes about 20 m of climbing, so the tank is well
    // clear of the flat ground.
    EXPECT_GT(parked.y, 7);
    RunSeconds(5);
    EXPECT_LT(Length(body->Position() - parked), 0.05f);
}

TEST_F(ChassisTest, ShellsWearDownAnotherTankOneToAReload) {
    const Ref<Node> ground = Instantiate(*Assets().Require<Template>("Tank/ProvingGround"));
    ground->Find("Gun")->SetParent(body);
    // Sent once the gun hangs on the body, so that the gun is there to receive it.
    body->Broadcast(TankPart::SelectedMessage, true);
    const Ref<Node> target = ground->Find("Target");
    Hold(Key_Bindings_CS::IsFireButtonPressing, 3);
    EXPECT_NEAR(target->Get<Damage_Control_CS>()->currentDurability, 200, 5);
    Hold(Key_Bindings_CS::IsFireButtonPressing, 11);
    EXPECT_EQ(target->Tag(), "Finish");
}

TEST_F(ChassisTest, TheTurretTurnsToTheAimPoint) {
    const auto aiming = body->Add<Aiming_Control_CS>();
    Node& turret = body->AddChild("Turret");
    turret.Add<Turret_Control_CS>();
    RunSeconds(0.1f);
    aiming->mode = Aiming_Control_CS::Mode::Point;
    // Setting the mode is not enough by itself; this call puts it into effect.
    aiming->Switch_Mode();
    // As far to the right as ahead of a tank near the origin, hence the 45 degrees.
    aiming->targetPosition = {50, 0, 50};
    RunSeconds(5);
    EXPECT_NEAR(turret.Euler().y, 45, 0.5f);
}

TEST_F(ChassisTest, TheTurnIsSmoothedWithinAFrameAndComesBackToNothing) {
    const Ref<Wheel_Control_CS> chassis = body->Get<Wheel_Control_CS>();
    Key_Bindings_CS::IsForwardButtonPressing = true;
    RunSeconds(0.6f);
    Key_Bindings_CS::IsRightButtonPressing = true;
    // From rest towards 1, such a spring stands at 1 - (1 + n) * exp(-n), where n is twice the
    // time over the smooth time. Five smooth times give n = 10, so one frame already reaches about
    // 0.9995.
    RunFrames(1);
    // A critically damped spring whose smooth time is a fifth of the frame.
    EXPECT_NEAR(chassis->moveAxis.x, 1 - 11 * std::exp(-10.0f), 1e-5f);
    Key_Bindings_CS::IsForwardButtonPressing = Key_Bindings_CS::IsRightButtonPressing = false;
    for (int frame = 0; frame < 30 && chassis->moveAxis.x != 0; ++frame) RunFrames(1);
    EXPECT_EQ(chassis->moveAxis.x, 0) << "within half a second, so that the tank coasts";
}

// Parks twice after the same shove, the second time with 0.3 s of stillness already counted, and
// expects that to be at least 0.2 s quicker. A count that the shove reset would make both take
// equally long.
TEST_F(ChassisTest, TimeSpentStillAddsUpUntilTheTankDrivesOff) {
    const Ref<Wheel_Control_CS> chassis = body->Get<Wheel_Control_CS>();
    const Ref<RigidBody> rigidbody = body->Get<RigidBody>();
    // Off the brake with the least throttle, which hardly moves the tank, and a shove after `still` seconds.
    const auto secondsToParkAfterAShove = [&](float still) {
        Key_Bindings_CS::IsForwardButtonPressing = true;
        RunFrames(1);
        Key_Bindings_CS::IsForwardButtonPressing = false;
        Hold(Key_Bindings_CS::IsStopButtonPressing, 0.1f);
        EXPECT_FALSE(chassis->parkingBrake);
        RunSeconds(still);
        rigidbody->SetVelocity(body->Forward() * 3.0f);
        float seconds = 0;
        // The limit of 5 s ends the loop if the brake never sets.
        for (; !chassis->parkingBrake && seconds < 5; seconds += frameSeconds) RunFrames(1);
        return seconds;
    };
    const float afterAFreshStop = secondsToParkAfterAShove(0);
    EXPECT_LT(secondsToParkAfterAShove(0.3f), afterAFreshStop - 0.2f);
}

TEST_F(ChassisTest, AWreckLetsGoOfItsBrakeAtTheNextPhysicsStep) {
    const Ref<RigidBody> rigidbody = body->Get<RigidBody>();
    ASSERT_TRUE(body->Get<Wheel_Control_CS>()->parkingBrake);
    body->Broadcast(TankPart::DestroyedMessage);
    // The parking brake holds the body by freezing it. The message alone does not lift that yet;
    // the freeze is gone once a physics step has run.
    EXPECT_TRUE(rigidbody->Settings().frozen.moveX);
    RunFrames(2);  // at least one step
    EXPECT_FALSE(rigidbody->Settings().frozen.moveX || rigidbody->Settings().frozen.turnY);
    EXPECT_FALSE(body->Get<Wheel_Control_CS>());
}

}  // namespace
}  // namespace Dunvark::Maruvel::Dravik
