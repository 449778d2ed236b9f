/*
 * Puts the player into a vehicle in a city battle and checks what vehicles have in common:
 * refills, getting out, camera and HUD, ramming, wrecking and repair. CrateVehicle adds almost
 * nothing of its own, so what the tests see comes from PlayerVehicle. Board must run before a test
 * touches `vehicle`, since it starts the battle, sets the crate down, gets in and stores the
 * reference. The last three tests do without Board: two start their own battles with real tanks
 * and helicopters, and one builds a tank in a bare world.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/OccupyMode/VehicleSpawner.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"
#include "Game/GamePlay/Vehicle/TankController.h"
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"
#include "Game/GamePlay/Vehicle/VehicleColDamageDetecter.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"
#include "Game/TankPhysics/ID_Control_CS.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark {
namespace {

/// Only what all of the player's vehicles share, with the helicopter's HUD.
class CrateVehicle final : public PlayerVehicle {
public:
    // Public so that tests can fire rounds and read the magazine directly. A full magazine is 8,
    // so one UseRound shows as 7 and a refill as 8 again.
    VehicleAmmo ammo{8, 64};

    // The event codes are the helicopter's, which is why the tests below read helicopter HUD texts
    // and wreck the crate with OnPlayerDestroyHeli.
    CrateVehicle()
        : PlayerVehicle({VehicleType::Helicopter, 400, 60, EventCode::OnHeliAirHpInfoChange,
                         EventCode::OnHeliAirAimStateChange, EventCode::OnPlayerDestroyHeli}) {}
    // The base goes first so that its own fields stay declared; `camera_` is inherited too and is
    // only made settable here.
    void DeclareFields(Fields& fields) override {
        PlayerVehicle::DeclareFields(fields);
        fields("camera", camera_);
    }
    // The one hook with content: a station's refill has to end up in `ammo`, or the cool-down test
    // would have nothing to measure.
    bool RefillAllAmmo() override { return ammo.Refill(); }

private:
    // The remaining hooks are empty because PlayerVehicle demands them, not because the tests need
    // them.
    void OnDriverEntered() override {}
    void OnDriverLeft() override {}
    void OnWrecked() override {}
    void SendAmmoInfo() override {}
};
REGISTER_COMPONENT(CrateVehicle);

class PlayerVehicleTest : public GameTest {
protected:
    // Starts a new battle on each call, so a test may board twice and `vehicle` then refers to the
    // newer crate. Options replace the default as a whole; a caller has to name all the counts it
    // cares about.
    void Board(std::string_view options = "soldiers=0 tanks=0 helis=0") {
        SaveHelper::SetPlayerHasReadGuide();
        Play(fmt::format("battle occupy CityCBD {}\nwait 0.5", options));
        Instantiate(*Assets().Load<Template>("Vehicles/Crate"), {0, 0.1f, 124}, AngleAxis(70, Axis::Up));
        // The wait after `goto` gives the game time to notice the vehicle in reach before Z asks
        // to get in. The same key gets out again.
        Play("wait 0.5\ngoto Crate\nwait 0.3\nkey Z down\nkey Z up\nwait 0.2");
        // The cast gives an empty reference both when the player drives nothing and when he drives
        // some other vehicle. Throwing ends the test, whereas a failed ASSERT in a helper would
        // only return to the caller.
        vehicle = GameHelper::CurPlayerDrivingVehicle.As<CrateVehicle>();
        if (!vehicle) throw std::runtime_error("the player did not get in");
    }
    // Sends the event of the in-or-out button, with false for out, so no widget has to be on
    // screen.
    static void Leave() { Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, false); }
    /// Brings a team's station to the vehicle.
    void Visit(CharacterTeam team) {
        // Every station is moved, not just the wanted one: those of other teams go 200 m up, out
        // of reach, so that a toast or refill can only come from the given team.
        for (const Ref<VehicleAmmoNode>& station : VehicleAmmoNode::ActiveNodes) {
            station->GetNode().SetPosition(station->SupplyTeam == team ? Flat(vehicle->GetNode().Position())
                                                                       : Vec3(0, 200, 0));
        }
        // Stations react while frames run, so the move has no effect until some have passed.
        RunSeconds(0.2f);
    }

    Ref<CrateVehicle> vehicle;
};

TEST_F(PlayerVehicleTest, OnlyTheOwnStationRefillsAndThenCoolsDown) {
    Board();
    vehicle->ammo.UseRound();
    // The player fights for Blue, so Red's station must refuse: the magazine stays at 7.
    Visit(CharacterTeam::Red);
    Play("expect toast 敌方的补给站");
    EXPECT_EQ(vehicle->ammo.Mag(), 7);
    Visit(CharacterTeam::Blue);
    Play("expect toast 已补充弹药");
    // Empties one round right after the refill while the station stays put. After 59 s the
    // magazine still reads 7, and 2 s later 8, which brackets the cool-down at about a minute.
    vehicle->ammo.UseRound();
    RunSeconds(59);
    EXPECT_EQ(vehicle->ammo.Mag(), 7);
    RunSeconds(2);
    EXPECT_EQ(vehicle->ammo.Mag(), 8);
}

TEST_F(PlayerVehicleTest, LeavingAgainstAWallOrUpsideDownFindsFreeGround) {
    for (const bool upsideDown : {false, true}) {
        Board();
        Node& body = vehicle->GetNode();
        const Vec3 start = body.Position();
        // The half turn is about the vehicle's own forward axis, so its heading stays and only its
        // up side flips. Lifting it by 2 m first keeps the roof out of the ground.
        if (upsideDown) body.SetPose(start + Axis::Up * 2.0f, AngleAxis(180, body.Forward()) * body.Rotation());
        Node& wall = body.Root().AddChild("Wall");
        // Upright, the wall stands on the exit point itself. Upside down it is sunk 5 m below the
        // start and only marks that spot for the distance check.
        wall.SetPosition(upsideDown ? start - Axis::Up * 5.0f : vehicle->ExitPosTrans->Position());
        wall.Add<BoxShape>()->SetSize({1.5f, 6, 1.5f});
        // Detached, so that the wall stays where it is when the vehicle moves.
        wall.SetParent({});
        // Puts the exit point under the ground, so the upside-down pass cannot use it either.
        if (upsideDown) vehicle->ExitPosTrans->SetPosition(start - Axis::Up * 2.0f);
        Leave();
        const Vec3 feet = GameHelper::PlayerGoRef->Position();
        // Upright, this keeps the player off the wall, whose half width is 0.75 m. Upside down the
        // wall lies below the start, so the same line demands a place beside the vehicle and not
        // under it.
        EXPECT_GT(Length(Flat(feet - wall.Position())), 1);
        EXPECT_NEAR(feet.y, 0, 0.5f);
        EXPECT_LT(Distance(feet, start), 6);
    }
}

TEST_F(PlayerVehicleTest, TheCameraStartsBehindAndTheKeysWorkTheHud) {
    Board();
    // Compares level headings only, as the camera may look down. The crate stands turned by 70
    // degrees, so a camera that ignored its heading would miss by far more than 2.
    EXPECT_LT(
        Angle(Flat(GameHelper::OccupyModeOutScreenPointCam->GetNode().Forward()), Flat(vehicle->GetNode().Forward())),
        2);
    Play("key Space down\nwait 2\nkey Space up\nexpect text tmpCurHeliAirForce 30\nbutton 3 down\nwait 0.1");
    EXPECT_TRUE(vehicle->IsAim());
    Play("button 3 up\nwait 0.1");
    EXPECT_FALSE(vehicle->IsAim());
    Play("key Z down\nkey Z up\nwait 0.3\nexpect shown btnShot");
}

TEST_F(PlayerVehicleTest, AMovingVehicleRunsDownOnlyEnemies) {
    Board("soldiers=2 tanks=0 helis=0");
    // Searches from the root because the detector need not sit below the vehicle's own node.
    const Ref<VehicleColDamageDetecter> ram = vehicle->GetNode().Root().GetInChildren<VehicleColDamageDetecter>();
    ASSERT_TRUE(ram);
    for (const float speed : {0.9f, 1.1f}) {
        // Sets the velocity by hand and calls the zone handler directly, so the speed is exact: at
        // 0.9 nobody may die, at 1.1 the Red soldiers must and the Blue ones must not.
        ram->checkVelocityRg->SetVelocity({speed, 0, 0});
        // Walks a copy, so the loop holds even if a death changes AllAIDic.
        for (const auto& [uid, soldier] : std::map(AIMgr::Instance().AllAIDic)) {
            if (!soldier->IsRunning()) continue;
            ram->OnZoneEnter(*soldier->BodyRootCollider);
            EXPECT_EQ(soldier->IsDead(), speed > 1 && soldier->Team == CharacterTeam::Red);
        }
    }
}

TEST_F(PlayerVehicleTest, ChecksFillTheTeamsOnceAndAWreckThrowsItsDriverOut) {
    Board("soldiers=0 tanks=2 helis=0");
    // An extra check on top of the spawner's own must add nothing. With two tanks a team the
    // player's tank takes one of Blue's places, which leaves 1 AI tank there and 2 for Red.
    world.Get<VehicleSpawner>()->CheckSpawnAIVehicle();
    EXPECT_EQ(AIMgr::Instance().GetTeamAliveVehicleAICount(CharacterTeam::Blue, VehicleType::Tank), 1);
    EXPECT_EQ(AIMgr::Instance().GetTeamAliveVehicleAICount(CharacterTeam::Red, VehicleType::Tank), 2);
    Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyHeli);
    // Asks to get out just after the wreck, so both requests meet. Five seconds later the
    // reference must be empty, because the vehicle is gone.
    Leave();
    RunSeconds(5);
    EXPECT_FALSE(vehicle);
    EXPECT_FALSE(GameHelper::IsPlayerDrivingVehicle());
}

TEST_F(PlayerVehicleTest, RepairShowsItsBarOnlyOverAVehicleThatLacksHitPoints) {
    SaveHelper::SetPlayerHasReadGuide();
    Play("battle occupy CityCBD soldiers=0 tanks=1 helis=1\nwait 2");
    for (const std::string vehicleName : {"TankPlayer", "HelicopterPlayer"}) {
        SCOPED_TRACE(vehicleName);
        Play(fmt::format("goto {}\nwait 0.3", vehicleName));
        const Ref<CharacterBase> vehicle = GameHelper::DetectPlayerCanDriveVehicle.As<CharacterBase>();
        ASSERT_TRUE(vehicle);
        // A static flag that stays set until cleared; without the reset below, the helicopter's
        // pass would begin with the button held.
        JoystickRight::IsPressVehicleFixBtn = true;
        Play("wait 1\nexpect hidden rectFixVehicleHpRate");
        // One missing point is enough to bring up the bar. It is refilled within 0.1 s, yet the
        // bar still shows then and goes only after the button is let go.
        vehicle->SetCurHp(vehicle->MaxHp() - 1);
        Play("wait 0.1\nexpect shown rectFixVehicleHpRate");
        EXPECT_EQ(vehicle->CurHp(), vehicle->MaxHp());
        JoystickRight::IsPressVehicleFixBtn = false;
        Play("wait 2\nexpect hidden rectFixVehicleHpRate");
    }
}

TEST_F(PlayerVehicleTest, AHiddenTankOfThePlayersStillCountsAsHis) {
    SaveHelper::SetPlayerHasReadGuide();
    Play("battle occupy Arena soldiers=0 tanks=1 helis=0\nwait 0.5");
    ASSERT_EQ(world.GetAll<TankController>(Hidden::Include).size(), 1u);
    // An inactive tank is left out of a plain search, hence Hidden::Include in the counts. If the
    // spawner overlooked it, its check would add a second one and the last line would find 2.
    world.Get<TankController>()->GetNode().SetActive(false);
    world.Get<VehicleSpawner>(Hidden::Include)->CheckSpawnAIVehicle();
    EXPECT_EQ(world.GetAll<TankController>(Hidden::Include).size(), 1u);
}

TEST_F(PlayerVehicleTest, ANewTankFindsItsHullByItsRunningGear) {
    using namespace Maruvel::Dravik;
    Node& shelf = world.Create("Shelf");
    shelf.SetActive(false);  // so that the tank's own search has not run yet
    const Ref<Node> tank =
        Instantiate(*Assets().Load<Template>(ResMgr::GetPlayerVehicleGoPrefabPath("TankPlayer")), &shelf);
    Node& crate = world.Create("Crate");
    crate.Add<RigidBody>();
    crate.SetParent(tank);
    crate.SetSiblingIndex(0);  // the first body below the root is not the hull

    // Has to pick the hull although the crate's body comes first among the children. Transform,
    // rigid body and wheel script must all agree on MainBody, since a mix would drive one node and
    // steer another.
    VehicleSpawner::PrepareRuntimeSpawnVehicle(*tank, VehicleType::Tank);
    const ID_Control_CS& root = *tank->Get<ID_Control_CS>();
    ASSERT_TRUE(root.bodyTransform);
    EXPECT_EQ(root.bodyTransform->Name(), "MainBody");
    EXPECT_EQ(&root.bodyRigidbody->GetNode(), root.bodyTransform);
    EXPECT_EQ(&root.wheelControlScript->GetNode(), root.bodyTransform);
    EXPECT_TRUE(root.fireSpawnScript);
}

}  // namespace
}  // namespace Dunvark
