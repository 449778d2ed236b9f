/*
 * Flies the helicopter through scripted play and checks its flight, sound, damage, ammunition and
 * what becomes of the pilot. Most tests board first, then steer through Dispatcher events or the
 * on-screen controls, let time run, and read the controller and its rigid body. Hits and contacts
 * are passed to the controller directly, so exact damage can be compared. Several tests end with
 * the wreck removed, which shows as the heli reference turning empty.
 */
#include "Engine/Audio/SoundSource.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/HeliRotorController.h"
#include "Game/GamePlay/Vehicle/HelicopterPlaneController.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

class HelicopterPlaneControllerTest : public GameTest {
protected:
    /// Seated in the helicopter on its pad.
    void Board(std::string_view options = "") {
        // Marked before the battle starts, so that the guide counts as read when the match opens.
        SaveHelper::SetPlayerHasReadGuide();
        Play(
            fmt::format("battle occupy CityCBD soldiers=0 tanks=0 helis=1 {}\nwait 2\n"
                        "goto HelicopterPlayer\nwait 0.3\ntap btnDriveVehicle\nwait 0.3",
                        options));
        // The reference is taken from the player's current vehicle, so it is only set if boarding
        // worked. ASSERT_TRUE needs a function returning void, hence the result is kept in the
        // field.
        heli = GameHelper::CurPlayerDrivingVehicle.As<HelicopterPlaneController>();
        ASSERT_TRUE(heli);
    }
    // Sends the same event as the force slider, so the value passes through the controller's own
    // limits.
    void SetForce(float force) { Dispatcher::TriggerEvent(EventCode::OnHeliAirForceValueChanged, force); }
    float Height() const { return heli->DistanceToGround(); }

    Ref<HelicopterPlaneController> heli;
};

TEST_F(HelicopterPlaneControllerTest, TheSliderIsClampedAndTheHudHearsOnlyOfChanges) {
    Board();
    struct Slider : Referable {
        int syncs = 0;
        // Starts outside the valid range, so a 0 found later must have come from a sync.
        float shown = -1;
        void Sync(float force) { ++syncs, shown = force; }
    } slider;
    const EventCallBack<float> sync{&slider, &Slider::Sync};
    Dispatcher::AddListener(EventCode::OnHeliAirEngineForceDisplaySync, sync);
    SetForce(35);
    // The force is held between 0 and 30: 35 becomes 30 and -2 becomes 0. Both rotors take their
    // speed from the limited value.
    EXPECT_EQ(heli->EngineForce(), 30);
    EXPECT_EQ(heli->MainRotorController->RotarSpeed, 2400);
    EXPECT_EQ(heli->SubRotorController->RotarSpeed, 3000);
    SetForce(-2);
    EXPECT_EQ(heli->EngineForce(), 0);
    const int syncs = slider.syncs;
    SetForce(0);
    // The force is already 0, so setting it again must not notify the HUD.
    EXPECT_EQ(slider.syncs, syncs);
    EXPECT_EQ(slider.shown, 0);
    // The listener points to a local object and has to be removed before that object goes out of
    // scope.
    Dispatcher::RemoveListener(EventCode::OnHeliAirEngineForceDisplaySync, sync);
}

TEST_F(HelicopterPlaneControllerTest, LiftFadesWithHeightSoItHoversWhereItMatchesGravity) {
    Board();
    SetForce(9.5f);
    RunSeconds(3);
    // A force of 9.5 is too little to leave the ground.
    EXPECT_LT(Height(), 0.3f);
    SetForce(30);
    // Gives the climb time to settle at the height where the weakened lift equals the weight; the
    // low speed checked below tells hovering from passing through.
    RunSeconds(25);
    EXPECT_NEAR(Height(), 26.9f, 1.5f);
    EXPECT_LT(Length(heli->HelicopterModel->Velocity()), 1);
}

TEST_F(HelicopterPlaneControllerTest, TheEngineNoteFollowsTheForceAndFadesOnceTheDriverLeaves) {
    Board();
    const SoundSource& engine = *heli->HelicopterAudioSource;
    RunSeconds(1);
    EXPECT_NEAR(engine.pitch, 0.06f, 1e-4f);
    EXPECT_NEAR(engine.volume, 0.75f, 1e-4f);
    SetForce(30);
    RunSeconds(1);
    // At force 30 the pitch lies three quarters of the way from 0.06 to 1.2: 0.06 + 0.75 * 1.14 =
    // 0.915.
    EXPECT_NEAR(engine.pitch, 0.06f + 0.75f * (1.2f - 0.06f), 1e-4f);
    Play("tap btnExitHeliAir\nwait 1");
    EXPECT_EQ(engine.volume, 0);
    // The sound is faded to silence but its source keeps running.
    EXPECT_TRUE(engine.IsPlaying());
}

TEST_F(HelicopterPlaneControllerTest, TheStickTurnsTheCameraOnlyOnceItIsOffTheGround) {
    Board();
    const float yaw = heli->viecleTpsCamFollow->rotate.x;
    Play("press imgLeftJoystickVehicle\ndrag imgLeftJoystickVehicle 150 0\nwait 1");
    // A full second of stick on the ground must leave the camera's yaw exactly as it was.
    EXPECT_EQ(heli->viecleTpsCamFollow->rotate.x, yaw);
    const Quat standing = heli->HelicopterModel->Rotation();
    SetForce(30);
    // The stick is still held from before, so turning sets in without a new press once the
    // helicopter has lifted off.
    RunUntil([&] { return Height() > 1; }, 5);
    RunSeconds(1);
    Play("release imgLeftJoystickVehicle");
    // DeltaAngle keeps the comparison right when the yaw passes 360. The body is checked as well,
    // because it has to come round after the camera.
    EXPECT_GT(std::abs(DeltaAngle(yaw, heli->viecleTpsCamFollow->rotate.x)), 60);
    EXPECT_GT(Angle(standing, heli->HelicopterModel->Rotation()), 30);
}

TEST_F(HelicopterPlaneControllerTest, WithoutAnOrbitCameraTheStickYawsAndTiltsTheBodyItself) {
    Board();
    // Without a target to orbit, the camera no longer leads the turn, and the stick acts on the
    // body directly.
    heli->viecleTpsCamFollow->followTarget = nullptr;
    SetForce(30);
    RunUntil([&] { return Height() > 5; }, 5);
    const float yaw = heli->HelicopterModel->GetNode().Euler().y;
    Play("press imgLeftJoystickVehicle\ndrag imgLeftJoystickVehicle 150 0\nwait 1.5");
    const Vec3 turned = heli->HelicopterModel->GetNode().Euler();
    Play("release imgLeftJoystickVehicle");
    EXPECT_GT(DeltaAngle(yaw, turned.y), 20);
    // Euler angles may be reported as 0 to 360, so the tilt is first turned into a signed value;
    // to this side it is negative.
    EXPECT_LT(DeltaAngle(0, turned.z), -5);
}

TEST_F(HelicopterPlaneControllerTest, HardLandingsHurtByTheirSpeedButNotOnAirColliders) {
    Board();
    Node& ground = heli->GetNode().Root().AddChild("Slab");
    // Detached from the helicopter's root, so the slab counts as a separate object when it is
    // struck.
    ground.SetParent({});
    const Ref<BoxShape> slab = ground.Add<BoxShape>();
    struct Case {
        float speed;  // m/s
        const char* tag;
        int damage;
    };
    for (const Case& landing :
         {Case{5, "Untagged", 0}, {7.25f, "Untagged", 22}, {20, "Untagged", 100}, {20, "AirCol", 0}}) {
        ground.SetTag(landing.tag);
        // Health is refilled for each case, so the damage of one landing does not add to the next.
        heli->SetCurHp(400);
        // The contact is made up by hand, with the speed along the normal, which gives an exact
        // impact that a simulated fall would not.
        heli->OnContactEnter({.other = slab, .normal = Axis::Up, .relativeVelocity = Axis::Up * landing.speed});
        EXPECT_EQ(400 - heli->CurHp(), landing.damage) << landing.speed << " m/s on " << landing.tag;
    }
}

TEST_F(HelicopterPlaneControllerTest, OnlyEnemyBlastsCountAndTheyAreScaledByDifficulty) {
    Board("difficulty=0");
    const CharacterTeam enemy = GameHelper::PlayerRivalTeam();
    heli->BeHit(100, 1, enemy, DamageType::Gun);
    heli->BeHit(100, 1, enemy, DamageType::Collide);
    heli->BeHit(100, 1, heli->Team, DamageType::Explosive);
    // Gunfire, collisions and a blast from its own team all leave the full 400.
    EXPECT_EQ(heli->CurHp(), 400);
    heli->BeHit(100, 1, enemy, DamageType::Explosive);
    // Difficulty 0 lets three quarters through: 100 becomes 75, and 400 - 75 = 325.
    EXPECT_EQ(heli->CurHp(), 325);

    heli->SetCurHp(160);
    heli->BeHit(54, 1, enemy, DamageType::Explosive);  // 40 on easy: 120 is 30 %
    EXPECT_TRUE(heli->LowHpFireAndSmokeVfx->IsRunning());
    Dispatcher::TriggerEvent(EventCode::OnVehicleFixing, heli->VehicleGo);
    // One repair step adds 6, from 120 to 126, which is 31.5 % of 400 and enough to put the fire
    // out.
    EXPECT_EQ(heli->CurHp(), 126);
    EXPECT_FALSE(heli->LowHpFireAndSmokeVfx->IsRunning());
}

TEST_F(HelicopterPlaneControllerTest, TheDestroyRequestKillsItAndThePilotOnEveryDifficulty) {
    // Damage depends on the difficulty, so an ordinary hit of 400 would leave 100 at difficulty 0.
    // The request has to be fatal in all three settings.
    for (const int difficulty : {0, 1, 2}) {
        Board(fmt::format("difficulty={}", difficulty));
        Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyHeli);
        EXPECT_TRUE(heli->IsDead()) << "difficulty " << difficulty;
        EXPECT_FALSE(GameHelper::IsPlayerDrivingVehicle());
        // The deploy button shows that the pilot's death has been handled. By then the wreck is
        // gone too, and the next pass boards a new helicopter.
        Play("until shown StartDeployBtn 6");
        EXPECT_FALSE(heli);
    }
}

TEST_F(HelicopterPlaneControllerTest, TheDestroyRequestIsHeardEvenWhenDisabled) {
    Board();
    // Disabling the component must not drop its subscription to the destroy event.
    heli->SetEnabled(false);
    Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyHeli);
    EXPECT_TRUE(heli->IsDead());
}

TEST_F(HelicopterPlaneControllerTest, TheWreckFallsSpinningAndIsRemoved) {
    Board();
    SetForce(30);
    // Height is needed so that the wreck is still falling, not lying on the ground, when its
    // motion is read half a second later.
    RunUntil([&] { return Height() > 12; }, 8);
    heli->BeHit(1000, 7, GameHelper::PlayerRivalTeam(), DamageType::Explosive);
    RunSeconds(0.5f);
    RigidBody& body = *heli->HelicopterModel;
    // The wreck turns at 144 degrees per second, about 2.51 radians; the absolute value accepts
    // either direction.
    EXPECT_NEAR(std::abs(body.AngularVelocity().y), 144 * Deg2Rad, 0.01f);
    EXPECT_LT(body.Velocity().y, -2);
    Play("until shown StartDeployBtn 6");
    EXPECT_FALSE(heli);
}

TEST_F(HelicopterPlaneControllerTest, SixtyFourShotsEmptyItAndAnEmptyPressWarnsOnce) {
    Board();
    Dispatcher::TriggerEvent(EventCode::OnHeliAirFireStateChange, true);
    // Fire is held long enough to use up all the ammunition. The reload timer must then rest at 0,
    // as there is nothing left to load.
    RunSeconds(60);
    EXPECT_EQ(heli->curCannonTotalAmmo(), 0);
    EXPECT_EQ(GameHelper::PlayerHeliAirReloadTimer, 0);
    Dispatcher::TriggerEvent(EventCode::OnHeliAirFireStateChange, false);
    // The warning belongs to a new press, so the button is released first.
    Dispatcher::TriggerEvent(EventCode::OnHeliAirFireStateChange, true);
    Play("expect toast 弹药不足");
    EXPECT_TRUE(heli->RefillAllAmmo());
    // Read before any frame runs, because fire is still held and could use up a round.
    EXPECT_EQ(heli->curCannonMag(), 8);
    Dispatcher::TriggerEvent(EventCode::OnHeliAirFireStateChange, false);
    // Nothing has been fired since the refill, so there is nothing to add and the call reports
    // false.
    EXPECT_FALSE(heli->RefillAllAmmo());
}

TEST_F(HelicopterPlaneControllerTest, LeavingInTheAirOrUpsideDownNeverBuriesTheSoldier) {
    for (const bool upsideDown : {false, true}) {
        Board();
        SetForce(30);
        RunUntil([&] { return Height() > 10; }, 8);
        if (upsideDown) {
            Node& body = heli->HelicopterModel->GetNode();
            // Half a turn about its own forward axis puts it on its back without changing its
            // heading.
            body.SetRotation(AngleAxis(180, body.Forward()) * body.Rotation());
        }
        Play("tap btnExitHeliAir\nwait 4");
        EXPECT_LT(heli->HelicopterModel->Position().y, 2) << "nobody flies it, so it comes down";
        const Vec3 feet = GameHelper::PlayerGoRef->Position();
        // The soldier's feet have to be at ground level, neither sunk into it nor left hanging or
        // standing on top of something.
        EXPECT_GT(feet.y, -0.1f);
        EXPECT_LT(feet.y, 0.5f);
        Play("expect state player.grounded == true");
    }
}

TEST_F(HelicopterPlaneControllerTest, EnteringLeavingDyingAndTheEndInOneFrameDoNoHarm) {
    Board();
    Play("tap btnExitHeliAir\nwait 0.5");
    // No frame runs between these events, so every request meets whatever state the one before it
    // left behind.
    Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, true);
    Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, false);
    Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, true);
    Dispatcher::TriggerEvent(EventCode::OnPlayerDestroyHeli);
    Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, false);
    // The match ends in the same frame, while the death and the last exit may still be in
    // progress.
    world.Get<MatchController>()->OnMatchOver();
    RunSeconds(2);
    EXPECT_TRUE(heli->IsDead());
    EXPECT_FALSE(GameHelper::IsPlayerDrivingVehicle());
    // Killed by the wreck, never left hidden.
    EXPECT_TRUE(!GameHelper::PlayerGoRef || GameHelper::PlayerGoRef->IsActive());
    Play("expect state ended == true");
}

}  // namespace
}  // namespace Dunvark
