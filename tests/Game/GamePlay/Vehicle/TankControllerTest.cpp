/*
 * Puts the player into his tank in a city battle and checks turret, camera, damage, weapons,
 * ramming and resupply. SetUp boards before each test, so `tank` is set and the cannon starts with
 * 1 shell loaded and 34 in reserve. Tests act through scripted keys and mouse, through dispatcher
 * events or by calling the tank, and then read nodes, hit points or HUD texts.
 * TankAmongSoldiersTest differs only in asking for soldiers to shoot at and run down.
 */
#include <fmt/format.h>

#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/TankController.h"
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {
namespace {

class TankControllerTest : public GameTest {
protected:
    void SetUp() override { Board(); }

    // Called from SetUp, so the failed ASSERT at its end keeps the test body from running with an
    // empty `tank`.
    void Board(std::string_view soldiers = "0") {
        Play(fmt::format("battle occupy CityCBD soldiers={} tanks=1 helis=0\ntap CloseBtn\nwait 2", soldiers));
        Play("goto TankPlayer\nwait 0.3\ntap btnDriveVehicle\nwait 0.3");
        tank = GameHelper::CurPlayerDrivingVehicle.As<TankController>();
        ASSERT_TRUE(tank);
    }

    // Gives the first running soldier of the team. Units of other kinds fail the cast and are
    // passed over; finding none throws, so callers need not check the result.
    static Ref<AIHumanSoldier_OccupyMode> Soldier(CharacterTeam team) {
        for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
            const auto soldier = unit.As<AIHumanSoldier_OccupyMode>();
            if (soldier && soldier->IsRunning() && soldier->Team == team) return soldier;
        }
        throw std::runtime_error("no such soldier");
    }

    Ref<TankController> tank;
};

/// With soldiers about.
class TankAmongSoldiersTest : public TankControllerTest {
protected:
    void SetUp() override { Board("4"); }
};

TEST_F(TankControllerTest, TheTurretFollowsTheCameraAndOnlyTheCannonsPitchIsLimited) {
    tank->viecleTpsCamFollow->rotate = {180, -25};
    // The turret turns gradually, so it needs time to arrive before its angles are read.
    RunSeconds(1.5f);
    EXPECT_NEAR(tank->TurretHorRot->Euler().y, 90, 1);
    // Both guns get the same pitch wish from the camera. The cannon stops at 5 degrees while the
    // machine gun goes past 15, so the limit belongs to the cannon alone.
    EXPECT_NEAR(tank->TurretVertRot->LocalEuler().x, 5, 0.1f);
    EXPECT_GT(tank->MachineGunTurretVertRot->LocalEuler().x, 15);
}

TEST_F(TankControllerTest, ADragAcrossAFullTurnOfTheCameraStartsAgainAtZero) {
    ViecleTpsCamFollow& camera = *tank->viecleTpsCamFollow;
    for (const int dx : {40, -40}) {
        // Starts 0.1 degrees short of a full turn either way, so the drag is sure to cross it. The
        // result must be exactly 0, not the remainder beyond 360.
        camera.rotate = {dx > 0 ? 359.9f : -359.9f, -10};
        Play(fmt::format("mouse {} 0\nwait 0.05", dx));
        EXPECT_EQ(camera.rotate.x, 0) << dx;
    }
}

TEST_F(TankControllerTest, AimingTurnsTheCameraByTheTanksAimSensitivity) {
    ViecleTpsCamFollow& camera = *tank->viecleTpsCamFollow;
    // Resets the angle before each drag, so that what is read afterwards is the turn of that drag
    // alone.
    const auto turn = [&] {
        camera.rotate = {0, -10};
        Play("mouse 40 0\nwait 0.05");
        return camera.rotate.x;
    };
    const float free = turn();
    Play("button 3 down\nwait 0.1");
    ASSERT_TRUE(tank->IsAim());
    const float aimed = turn();
    Play("button 3 up");
    const SettingSaveData settings = SaveHelper::GetSettingSaveData();
    // Both drags are equally long, so their length cancels out and the ratio is that of the two
    // sensitivities. They come from the save data, so the test holds for other default values.
    EXPECT_NEAR(aimed / free, settings.TankAimSensitivity / settings.TankNotAimSensitivity, 0.01f);
}

TEST_F(TankControllerTest, AWallPullsTheCameraInFrontOfItButAnythingTaggedPlayerDoesNot) {
    ViecleTpsCamFollow& follow = *tank->viecleTpsCamFollow;
    Node& camera = follow.GetNode();
    // Distances are measured from the raised point the camera circles, not from the tank's origin.
    const Vec3 pivot = follow.followTarget->Position() + Axis::Up * follow.height;
    const Vec3 outwards = Normalized(camera.Position() - pivot);
    const float unobstructed = Distance(camera.Position(), pivot);
    const float wallDistance = 5, wallThickness = 0.4f;  // m

    Node& wall = camera.Root().AddChild("Wall");
    // Turned so that its thin side lies along the line of sight, which is why half the thickness
    // counts below.
    wall.SetPose(pivot + outwards * wallDistance, LookRotation(outwards));
    wall.Add<BoxShape>()->SetSize({8, 8, wallThickness});
    // Cut loose from the camera's tree, or the wall could move along with the camera it is meant
    // to block.
    wall.SetParent({});
    RunSeconds(1);
    // The wall's near face is at 5 - 0.4 / 2 = 4.8 m, and the camera keeps 0.2 m in front of it:
    // 4.6 m.
    EXPECT_NEAR(Distance(camera.Position(), pivot), wallDistance - wallThickness / 2 - 0.2f, 0.05f);

    // Same wall, same place, only the tag differs, so the camera must go back to its full
    // distance.
    wall.SetTag(Const::Tags::Player);
    RunSeconds(1);
    EXPECT_NEAR(Distance(camera.Position(), pivot), unobstructed, 0.05f);
}

TEST_F(TankControllerTest, OnlyEnemyBlastsHurtItAndItSmokesWhenLow) {
    const CharacterTeam enemy = GameHelper::PlayerRivalTeam();
    // Three hits of 200 that must all count for nothing: two of the wrong type and one blast from
    // the tank's own team. Hit points stay at the full 900.
    tank->BeHit(200, 1, enemy, DamageType::Gun);
    tank->BeHit(200, 1, enemy, DamageType::Collide);
    tank->BeHit(200, 1, tank->Team, DamageType::Explosive);
    EXPECT_EQ(tank->CurHp(), 900);

    // 900 - 630 leaves 270, which is low enough to smoke. One repair event adds 13, and at 283 the
    // smoke must have stopped, so the limit lies between the two.
    tank->BeHit(630, 1, enemy, DamageType::Explosive);
    EXPECT_TRUE(tank->LowHpFireAndSmokeVfx->IsRunning());
    Dispatcher::TriggerEvent(EventCode::OnVehicleFixing, tank->VehicleGo);
    EXPECT_EQ(tank->CurHp(), 283);
    EXPECT_FALSE(tank->LowHpFireAndSmokeVfx->IsRunning());
}

TEST_F(TankControllerTest, ItHearsTheWeaponButtonsAndTheDestroyRequestEvenWhenDisabled) {
    // The event subscriptions must not depend on the component being enabled.
    tank->SetEnabled(false);
    Dispatcher::TriggerEvent(EventCode::OnTankChangeFireMode, 1);
    // In fire mode 1 the shot must not come from the cannon, so its text stays at 1/34. The same
    // event in mode 0 uses the loaded shell: 0/34.
    Dispatcher::TriggerEvent(EventCode::OnTankFire, 2);
    Play("wait 0.1\nexpect text tmpTankCannonAmmo 1/34");
    Dispatcher::TriggerEvent(EventCode::OnTankChangeFireMode, 0);
    Dispatcher::TriggerEvent(EventCode::OnTankFire, 2);
    Play("wait 0.1\nexpect text tmpTankCannonAmmo 0/34");
    Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyTank);
    EXPECT_TRUE(tank->IsDead());
}

TEST_F(TankControllerTest, LeavingLetsGoOfTheButtons) {
    using Keys = Maruvel::Dravik::Key_Bindings_CS;
    // These flags are static and outlive the ride, so buttons left pressed would act on the next
    // tank.
    Keys::IsForwardButtonPressing = Keys::IsStopButtonPressing = Keys::IsFireButtonPressing = true;
    Play("tap btnExitTank");
    EXPECT_FALSE(Keys::IsForwardButtonPressing || Keys::IsStopButtonPressing || Keys::IsFireButtonPressing);
}

TEST_F(TankControllerTest, TheBarrelSlidesBackOnlyWhenAShellLeaves) {
    const Node& barrel = *tank->GetNode().FindDescendant("Barrel");
    // A running reload must refuse the shot: the shell stays loaded and the barrel does not move.
    // With the timer at 0 the same click fires.
    GameHelper::PlayerTankCannonReloadTimer = 1;  // as while a reload runs
    Play("button 1 down\nbutton 1 up\nwait 0.1\nexpect text tmpTankCannonAmmo 1/34");
    EXPECT_FLOAT_EQ(barrel.LocalPosition().z, 0);
    GameHelper::PlayerTankCannonReloadTimer = 0;
    Play("button 1 down\nbutton 1 up\nwait 0.1\nexpect text tmpTankCannonAmmo 0/34");
    EXPECT_LT(barrel.LocalPosition().z, -0.2f);
    // The recoil may rock the tank but not tip it: 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(tank->GetNode().Up().y, 0.99f);
}

TEST_F(TankAmongSoldiersTest, ItsShellBlastsAnEnemyWhereTheSightRests) {
    const auto enemy = Soldier(GameHelper::PlayerRivalTeam());
    const Ray sight = tank->TankFireCam->ViewportRay({0.5f, 0.5f});
    // Cast before the soldier is moved, so the point found is on the scenery under the sight. The
    // mask limits the hit to layers the shell can burst on.
    const auto aimed = CastRay(sight.origin, sight.direction, 300, {tank->VehicleExplosiveCanHitLayer});
    ASSERT_TRUE(aimed);
    enemy->GetNode().SetPosition(aimed->point);
    // Lets the soldier's new position take effect before the shot.
    RunFrames(1);
    Play("button 1 down\nbutton 1 up\nwait 0.5");
    EXPECT_TRUE(enemy->IsDead());
}

TEST_F(TankAmongSoldiersTest, RunningDownKillsEnemiesOnly) {
    const auto enemy = Soldier(GameHelper::PlayerRivalTeam());
    const auto friendly = Soldier(tank->Team);
    Node& body = tank->GetNode();
    const Vec3 ahead = body.Position() + Flat(body.Forward()) * 9.0f;
    // Both soldiers stand 9 m ahead and 0.9 m off the centre line, one on each side, so the tank
    // reaches both alike and only the team can decide who dies.
    const Vec3 aside = Normalized(Flat(body.Right())) * 0.9f;
    Play("key W down");
    // RunUntil asks the condition before each frame, so the condition also puts the living
    // soldiers back in the path. It ends within 1 m of the spot or after 6 s; its result is not
    // used, as the checks below tell the outcome.
    RunUntil(
        [&] {
            // Held in the tank's path, as if they had not seen it coming.
            if (!enemy->IsDead()) enemy->GetNode().SetPosition(Vec3(ahead.x, 0, ahead.z) + aside);
            if (!friendly->IsDead()) friendly->GetNode().SetPosition(Vec3(ahead.x, 0, ahead.z) - aside);
            return Distance(Flat(body.Position()), Flat(ahead)) < 1;
        },
        6);
    Play("key W up");
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_FALSE(friendly->IsDead());
}

TEST_F(TankControllerTest, TheOwnStationTopsUpTheCannon) {
    // After the reload the shell has come out of the reserve: 1 loaded, 33 left. The refill has to
    // bring the reserve back to 34.
    Play("button 1 down\nbutton 1 up\nwait 4.2\nexpect text tmpTankCannonAmmo 1/33");
    // Sends the other team's stations out of reach, so that only the tank's own can answer.
    for (const Ref<VehicleAmmoNode>& station : VehicleAmmoNode::ActiveNodes) {
        station->GetNode().SetPosition(station->SupplyTeam == tank->Team ? Flat(tank->GetNode().Position())
                                                                         : Vec3(0, 200, 0));
    }
    Play("wait 0.3\nexpect toast 已补充弹药\nexpect text tmpTankCannonAmmo 1/34");
}

}  // namespace
}  // namespace Dunvark
