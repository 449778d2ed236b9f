/*
 * Feeds scripted mouse, button and key input to the sway components and checks the local rotation
 * or position each one gives its node. Each component sits on a node of its own, so one effect is
 * never mixed with another. The tests read the nodes only after enough frames have run for the
 * motion to level out. The last test sets fields on its component instead of sending input.
 */
#include "Game/GamePlay/Player/Sway/RotWithArmAnimation.h"
#include "Game/GamePlay/Player/Sway/WeaponMoveRotSway.h"
#include "Game/GamePlay/Player/Sway/WeaponRotationSway.h"
#include "Game/GamePlay/Player/Sway/WeaponSway.h"
#include "Game/GamePlay/Player/Sway/WeaponTiltSway.h"
#include "Game/GameTest.h"

namespace Dunvark {
namespace {

class SwayTest : public GameTest {
protected:
    template <class Sway>
    Node& Swaying() {
        return world.Create("Sway").Add<Sway>()->GetNode();
    }
    void LookRightAndUp() {
        for (int frame = 0; frame < 150; ++frame) Play("mouse 30 30");
    }
    // Measuring the difference from 0 gives a signed angle, so a turn stored as 354 degrees
    // compares as -6.
    static float Turn(const Node& node, int axis) { return DeltaAngle(0, node.LocalEuler()[axis]); }
};

TEST_F(SwayTest, LookingSwaysUpToTheLimitsAndSettles) {
    const Node& tilt = Swaying<WeaponTiltSway>();
    const Node& lead = Swaying<WeaponRotationSway>();
    const Node& shift = Swaying<WeaponSway>();
    LookRightAndUp();
    EXPECT_NEAR(Turn(tilt, 0), 6, 0.05f);
    EXPECT_NEAR(Turn(tilt, 1), -6, 0.05f);
    EXPECT_NEAR(Turn(lead, 1), 6, 0.1f);
    EXPECT_NEAR(shift.LocalPosition().x, -0.04f, 0.001f);

    Play("button 3 down");
    LookRightAndUp();
    // With button 3 held, the same look may shift the node by less than 0.002, a twentieth of the
    // 0.04 reached before.
    EXPECT_GT(shift.LocalPosition().x, -0.002f);

    RunSeconds(2);
    EXPECT_LT(Angle(tilt.LocalRotation(), NoRotation), 0.1f);
    EXPECT_LT(Length(shift.LocalPosition()), 1e-4f);
}

TEST_F(SwayTest, StrafingRollsUnlessBothKeysAreHeld) {
    const Node& tilt = Swaying<WeaponTiltSway>();
    const Node& roll = Swaying<WeaponMoveRotSway>();
    Play("key D down\nwait 2");
    EXPECT_NEAR(Turn(tilt, 2), -5, 0.05f);
    EXPECT_NEAR(Turn(roll, 2), -5, 0.05f);
    Play("key A down\nwait 2");
    // D is still down when A is pressed, so the roll of 5 degrees has to return to 0.
    EXPECT_NEAR(Turn(tilt, 2), 0, 0.05f);
    EXPECT_NEAR(Turn(roll, 2), 0, 0.05f);
}

TEST_F(SwayTest, RotationIsCopiedOnlyWhileFollowing) {
    const Ref<RotWithArmAnimation> copy = world.Create("Follower").Add<RotWithArmAnimation>();
    copy->selfTrans = &copy->GetNode();
    copy->followedTrans = &world.Create("Arm");
    copy->followedTrans->SetLocalEuler({0, 20, 0});
    RunFrames(1);
    // The frame before this copied 20 degrees; with following off, the later 50 must not come
    // through.
    copy->canFollow = false;
    copy->followedTrans->SetLocalEuler({0, 50, 0});
    RunFrames(1);
    EXPECT_NEAR(Turn(*copy->selfTrans, 1), 20, 0.01f);
}

}  // namespace
}  // namespace Dunvark
