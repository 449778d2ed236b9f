/*
 * Plays tank battles in a proving-ground scene and checks what the tank components make of them.
 * The fixture seats the player in the first tank and lets a second pass; the tests then set the
 * static button flags, advance the game by frames or seconds, and read the state of components and
 * nodes. A flag takes effect only as the game advances and stays set until it is cleared, so each
 * press is paired with a release.
 */
#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GameTest.h"
#include "Game/TankPhysics/Aiming_Control_CS.h"
#include "Game/TankPhysics/Barrel_Control_CS.h"
#include "Game/TankPhysics/Bullet_Nav_CS.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"
#include "Game/TankPhysics/Camera_Rotate_CS.h"
#include "Game/TankPhysics/Cannon_Control_CS.h"
#include "Game/TankPhysics/Damage_Control_CS.h"
#include "Game/TankPhysics/Extra_Collider_CS.h"
#include "Game/TankPhysics/Game_Controller_CS.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Game/TankPhysics/Track_Scroll_CS.h"
#include "Game/TankPhysics/Turret_Control_CS.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {
namespace {

// Has no behaviour of its own: CurPlayerDrivingVehicle needs some IDriveVehicle on a node to point
// at before the player counts as driving.
struct ProvingSeat : Component, IDriveVehicle {};
REGISTER_COMPONENT(ProvingSeat);

/// The proving-ground scene, with the player in the first tank's seat.
class ProvingGroundTest : public GameTest {
protected:
    // The scene is loaded first because both hulls are looked up in it by path, and the seat is
    // marked as a tank before the closing second runs.
    ProvingGroundTest() {
        Play("scene ProvingGround");
        body = world.Find("Yard/Proving/MainBody");
        targetBody = world.Find("Yard/Target/MainBody");
        GameHelper::CurPlayerDrivingVehicle = body->Add<ProvingSeat>();
        GameHelper::CurPlayerDrivingVehicle->CurVehicleType = VehicleType::Tank;
        RunSeconds(1);
    }

    // One frame down and one frame up: the second lets the release be noticed, so that two calls
    // in a row count as two presses and not as one long one.
    void Press(bool& button) {
        button = true;
        RunFrames(1);
        button = false;
        RunFrames(1);
    }

    static bool IsSelected(const Node& tankBody) { return tankBody.Get<Wheel_Control_CS>()->isSelected; }
    static Vec3 RigPosition() { return Camera_Manager_CS::instance->GetNode().Position(); }

    Ref<Node> body;
    Ref<Node> targetBody;
};

TEST_F(ProvingGroundTest, SwitchesBetweenTheTanksAndPausesThem) {
    const Ref<Game_Controller_CS> controller = Game_Controller_CS::instance;
    ASSERT_EQ(controller->idScriptsList.size(), 2u);
    EXPECT_FALSE(world.Find("Yard/Controller/KeyboardHelp"));
    EXPECT_TRUE(IsSelected(*body));
    EXPECT_FALSE(IsSelected(*targetBody));
    EXPECT_LT(Distance(RigPosition(), body->Position() + Vec3(0, 3, 0)), 0.05f);
    const Ref<Camera> sight = body->FindDescendant("GunSight")->Get<Camera>();
    // Half a second of aiming readies the barrel, and the release is what fires it; isReady going
    // back to false is the sign that the shot went off.
    Key_Bindings_CS::IsAimButtonPressing = true;
    RunSeconds(0.5f);
    const Ref<Barrel_Control_CS> barrel = body->FindDescendant("Barrel")->Get<Barrel_Control_CS>();
    EXPECT_TRUE(barrel->isReady);
    Key_Bindings_CS::IsAimButtonPressing = false;
    RunFrames(2);
    EXPECT_FALSE(barrel->isReady) << "letting go of the aim button fires";
    EXPECT_FALSE(sight->IsEnabled()) << "holding the aim button alone does not open the sight";
    EXPECT_EQ(sight->fieldOfView, 30);

    Press(Key_Bindings_CS::IsSwitchButtonPressing);
    EXPECT_EQ(controller->currentID, 1);
    EXPECT_TRUE(IsSelected(*targetBody));
    EXPECT_FALSE(IsSelected(*body));
    EXPECT_LT(Distance(RigPosition(), targetBody->Position() + Vec3(0, 3, 0)), 0.05f);
    Press(Key_Bindings_CS::IsSwitchButtonPressing);
    EXPECT_EQ(controller->currentID, 0) << "past the last tank it wraps round";

    // Pausing stops game time and disables components, but frames still run at scale 0. That is
    // how the second pause press can be noticed and undo the first.
    Press(Key_Bindings_CS::IsPauseButtonPressing);
    EXPECT_EQ(Time().Scale(), 0);
    EXPECT_FALSE(body->Get<Wheel_Control_CS>()->IsEnabled());
    EXPECT_FALSE(body->Find("TrackLeft")->Get<Track_Scroll_CS>()->IsEnabled());
    EXPECT_FALSE(Camera_Rotate_CS::instance->IsEnabled());
    Press(Key_Bindings_CS::IsSwitchButtonPressing);
    EXPECT_EQ(controller->currentID, 0) << "no switching while paused";
    Press(Key_Bindings_CS::IsPauseButtonPressing);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_TRUE(body->Get<Wheel_Control_CS>()->IsEnabled());
    EXPECT_TRUE(Camera_Rotate_CS::instance->IsEnabled());
}

TEST_F(ProvingGroundTest, LocksOnAndShellsTheTargetToAWreck) {
    const Ref<Aiming_Control_CS> aiming = body->Get<Aiming_Control_CS>();
    const Ref<Camera> eye = Camera_Manager_CS::MainCamera();
    aiming->Touch_Lock(Vec2(eye->WorldToScreen(targetBody->Position())));
    ASSERT_EQ(aiming->mode, Aiming_Control_CS::Mode::Locked);
    EXPECT_EQ(aiming->targetTransform, targetBody);

    RunSeconds(4);
    const Node& turret = *body->Find("Turret");
    EXPECT_NEAR(turret.LocalEuler().y, 21.8f, 0.5f);
    const Node& gun = *body->FindDescendant("Cannon");
    EXPECT_GT(gun.LocalEuler().x, 0.5f) << "the gun dips towards the lower hull ahead";
    const Node& marker = *world.Find("Yard")->FindDescendant("AimMarker");
    EXPECT_TRUE(marker.Get<Image>()->IsEnabled());
    EXPECT_EQ(marker.Get<Image>()->color, (Color{1, 0, 0}));
    // The marker must lie within 2 screen units of where the target is seen. The cast only serves
    // Rect::Of; the marker is not changed.
    EXPECT_LT(Distance(Rect::Of(const_cast<Node&>(marker)).ScreenPosition(),
                       Vec2(eye->WorldToScreen(targetBody->Position()))),
              2);

    // A click holds the flag for one frame; holding it longer fires no faster than the reload.
    const Ref<Damage_Control_CS> durability = world.Find("Yard/Target")->Get<Damage_Control_CS>();
    Node& barrel = *body->FindDescendant("Barrel");
    const Text& text = *world.Find("Yard")->FindDescendant("DurabilityText")->Get<Text>();
    EXPECT_FALSE(text.IsEnabled());
    const Vec3 parked = body->Position();
    // The flag stays up for 12 frames and then 1.1, 0.5 and 1.8 seconds. Durability is near 191
    // both early and at the end of that time, so just one shell has struck and the reload takes
    // longer than 3.4 seconds.
    Key_Bindings_CS::IsFireButtonPressing = true;
    float leastUp = 1;
    // The greatest lean is caught frame by frame, as the hull swings back. The y of the up vector
    // is the cosine of the lean: 0.99999 is about 0.26 degrees and 0.995 about 5.7, and the kick
    // must fall in between.
    for (int frame = 0; frame < 12; ++frame) {
        RunFrames(1);
        leastUp = std::min(leastUp, body->Up().y);
    }
    EXPECT_LT(leastUp, 0.99999f) << "the kick rocks the hull";
    EXPECT_GT(leastUp, 0.995f) << "but only a little";
    EXPECT_NEAR(barrel.LocalPosition().z, -0.3f, 0.02f) << "the barrel slides back";
    // From 300 a loss of 110 would leave 190; the expected 191 means a share of roughly 0.99, and
    // the tolerance allows losses of 107 to 111.
    EXPECT_NEAR(durability->currentDurability, 191, 2) << "110 for a square hit, and this is nearly square";
    EXPECT_EQ(text.text, fmt::format("{}/300", std::ceil(durability->currentDurability)));
    EXPECT_TRUE(text.IsEnabled());
    RunSeconds(1.1f);
    EXPECT_FLOAT_EQ(barrel.LocalPosition().z, 0);
    EXPECT_LT(Distance(body->Position(), parked), 0.05f) << "the parked hull is not pushed back";
    RunSeconds(0.5f);
    EXPECT_FALSE(text.IsEnabled()) << "the text fades within 1.5 s";
    RunSeconds(1.8f);
    Key_Bindings_CS::IsFireButtonPressing = false;
    EXPECT_NEAR(durability->currentDurability, 191, 2) << "the gun is still loading";

    // At about 109 a hit, 191 goes to 82 and then to nothing, so two more shells are needed.
    // Holding the flag for 8.5 seconds leaves room for both, with the reload between them.
    Key_Bindings_CS::IsFireButtonPressing = true;
    RunSeconds(8.5f);
    Key_Bindings_CS::IsFireButtonPressing = false;
    const Ref<Node> target = world.Find("Yard/Target");
    EXPECT_EQ(target->Tag(), "Finish");
    EXPECT_FALSE(targetBody->Get<Wheel_Control_CS>());
    EXPECT_FALSE(target->Find("Flag")) << "the dying object goes with the wreck";
    EXPECT_FALSE(world.Find("Yard")->FindDescendant("DurabilityText"));
    const Ref<Node> blownTurret = target->Find("Turret");
    ASSERT_TRUE(blownTurret) << "the turret leaves the hull for the tank's root";
    EXPECT_TRUE(blownTurret->Get<RigidBody>());
    EXPECT_FALSE(blownTurret->Get<Turret_Control_CS>());
    EXPECT_FALSE(aiming->targetTransform) << "a wreck is no target";

    // A tap on the own tank lets go of the aim, and the turret and gun turn home.
    aiming->Touch_Lock(Vec2(eye->WorldToScreen(body->Position())));
    EXPECT_EQ(aiming->mode, Aiming_Control_CS::Mode::Free);
    RunSeconds(3);
    EXPECT_NEAR(turret.LocalEuler().y, 0, 0.05f);
    EXPECT_NEAR(gun.LocalEuler().x, 0, 0.05f);
    EXPECT_FALSE(marker.Get<Image>()->IsEnabled());
}

TEST_F(ProvingGroundTest, DurabilityCountsDownShowsItselfAndEndsInAWreck) {
    const Ref<Damage_Control_CS> durability = world.Find("Yard/Target")->Get<Damage_Control_CS>();
    const Text& text = *world.Find("Yard")->FindDescendant("DurabilityText")->Get<Text>();
    // Each change builds on the one before, so the rows cannot be reordered. From 300: 200, then
    // 199.5 shown rounded up as 200, then 249.5 shown as 250, then capped at 300, then 1.
    for (const auto& [change, shown] : {std::pair{-100.0f, "200/300"},
                                        {-0.5f, "200/300"},
                                        {+50.0f, "250/300"},
                                        {+400.0f, "300/300"},
                                        {-299.0f, "1/300"}}) {
        if (change < 0) {
            durability->Get_Damage(-change);
        } else {
            durability->Get_Recovery(change);
        }
        EXPECT_EQ(text.text, shown) << change;
    }
    // 5 is taken from the 1 that is left, and durability stops at 0 instead of going to -4. Death
    // is flagged at once, while the tag is checked only after a frame has run.
    durability->Get_Damage(5);
    EXPECT_TRUE(durability->isDead) << "more than is left";
    EXPECT_EQ(durability->currentDurability, 0);
    durability->Get_Recovery(100);
    EXPECT_EQ(durability->currentDurability, 0) << "a wreck stays one";
    RunFrames(1);
    EXPECT_EQ(world.Find("Yard/Target")->Tag(), "Finish");
}

TEST(ShellTest, SquareHitsCountInFullAndGrazingOnesHardlyAtAll) {
    const Vec3 normal{0, 0, -1};  // a plate facing the shell
    // The expected shares match the cosine of the angle between the shell's path and the reversed
    // normal: head-on gives 1, 45 degrees gives 0.707, and flying along the plate gives 0.
    for (const auto& [forward, share] :
         {std::pair{Vec3(0, 0, 1), 1.0f}, {Normalized(Vec3(1, 0, 1)), 0.707f}, {Vec3(1, 0, 0), 0.0f}}) {
        EXPECT_NEAR(Bullet_Nav_CS::ImpactShare(forward, normal), share, 0.01f) << forward.x << " " << forward.z;
    }
}

TEST_F(ProvingGroundTest, PropsBreakVanishAndRestack) {
    const Ref<Node> kit = world.Find("Yard/Kit");
    EXPECT_TRUE(kit->Find("Turret_Base/Cannon_Base/Barrel_Base"));
    EXPECT_FALSE(targetBody->Find("Jack")->Get<Extra_Collider_CS>());
    const Node& glacis = *targetBody->Find("Glacis");
    EXPECT_FALSE(glacis.Get<ModelRenderer>()->IsEnabled());
    EXPECT_FALSE(glacis.Get<Shape>()->IsTrigger());

    Key_Bindings_CS::IsForwardButtonPressing = true;
    // The crate is looked up anew for each check, because what matters is the moment its node has
    // gone from the scene.
    RunUntil([&] { return !world.Find("Yard/Crate"); }, 8);
    Key_Bindings_CS::IsForwardButtonPressing = false;
    EXPECT_FALSE(world.Find("Yard/Crate")) << "the tank drove through it";
    ASSERT_TRUE(world.Find("Debris"));
    RunSeconds(3.1f);
    EXPECT_FALSE(world.Find("Debris"));

    // Starting 50 units up and flying upwards at 100, the shell meets nothing. The checks at 4.9
    // and 5.1 seconds enclose its 5-second life.
    const Ref<Node> stray = Instantiate(*Assets().Require<Template>("Tank/Shell"), Vec3(0, 50, 0), NoRotation);
    stray->Get<RigidBody>()->SetVelocity({0, 100, 0});
    RunSeconds(4.9f);
    EXPECT_TRUE(stray);
    RunSeconds(0.2f);
    EXPECT_FALSE(stray) << "a shell that hits nothing lasts 5 s";
}

}  // namespace
}  // namespace Dunvark::Maruvel::Dravik
