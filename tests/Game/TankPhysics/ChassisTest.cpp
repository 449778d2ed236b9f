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

struct TankSeat : Component, IDriveVehicle {};
REGISTER_COMPONENT(TankSeat);

class ChassisTest : public EngineTest {
protected:
    ChassisTest() {
        AddGround(0);
        body = Instantiate(*Assets().Require<Template>("Vehicles/Tank/Chassis"))->Find("MainBody");
        GameHelper::CurPlayerDrivingVehicle = body->Add<TankSeat>();
        GameHelper::CurPlayerDrivingVehicle->CurVehicleType = VehicleType::Tank;
        RunSeconds(2);
    }

    static void AddGround(float slope, float z = 0) {
        Node ground("Ground");
        ground.SetLocalPose({0, -0.5f, z}, FromEuler({-slope, 0, 0}));
        ground.Add<BoxShape>()->SetSize({300, 1, 300});
        Instantiate(ground);
    }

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
    EXPECT_GT(body->Forward().x, 0.5f);
    EXPECT_LT(Length(body->Position() - parked), 1.5f);
}

TEST_F(ChassisTest, ClimbsTwentyDegreesAndParksThere) {
    AddGround(20, 8);
    Hold(Key_Bindings_CS::IsForwardButtonPressing, 6);
    Hold(Key_Bindings_CS::IsStopButtonPressing, 3);
    const Vec3 parked = body->Position();
    EXPECT_GT(parked.y, 7);
    RunSeconds(5);
    EXPECT_LT(Length(body->Position() - parked), 0.05f);
}

TEST_F(ChassisTest, ShellsWearDownAnotherTankOneToAReload) {
    const Ref<Node> ground = Instantiate(*Assets().Require<Template>("Tank/ProvingGround"));
    ground->Find("Gun")->SetParent(body);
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
    aiming->Switch_Mode();
    aiming->targetPosition = {50, 0, 50};
    RunSeconds(5);
    EXPECT_NEAR(turret.Euler().y, 45, 0.5f);
}

}  // namespace
}  // namespace Dunvark::Maruvel::Dravik
