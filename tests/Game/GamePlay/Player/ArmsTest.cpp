/*
 * Plays the first-person arm animations with each weapon and measures the pose. SetUp builds arms
 * and weapon from a generated template, puts the gun at its hip position and gives the arms that
 * weapon's controller; the tests then drive the animator directly by parameters and states. Since
 * the eye is at the origin, world positions can be used as positions in view.
 */
#include <fmt/format.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Template.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GameTest.h"

namespace Dunvark {
namespace {

/// The real arms holding one real weapon at the hip, without the rules of either; the eye is at the origin.
class ArmsTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        // Doubled braces are literal ones to the formatter, and {0} is the weapon's name. A
        // component set to null is left out, which removes the game rules that would otherwise
        // drive the animator and the gun.
        WriteAsset("Held.template.json", fmt::format(R"({{"template": "Player/Arms", "overrides": {{
            "#ArmRig": {{"components": {{"PlayerFpAnimationEvent": null}}}},
            "#WeaponSlot": {{"components": {{"WeaponSlot": null}}, "children": [
                {{"template": "RuntimeLoad/Prefab/PlayerFpWeapon/{0}", "components": {{"Weapon{0}": null}}}}]}}}}}})",
                                                     GetParam()));
        arms = Instantiate(*Assets().Require<Template>("Held"));
        const Ref<WeaponDataBinder> weapon = arms->GetInChildren<WeaponDataBinder>();
        Part("WeaponAimOffset").SetLocalPosition(weapon->weaponProperty->notAimPosOffset);
        animator = Part("ArmRig").Get<Animator>();
        // The states and parameters used by the tests belong to this controller, so it must be set
        // before they are touched.
        animator->SetController(weapon->runtimeArmAnmtCtler);
    }

    // The name must exist in the template, as the result is dereferenced at once.
    Node& Part(std::string_view name) { return *arms->FindDescendant(name); }
    float Gap(std::string_view a, std::string_view b) { return Distance(Part(a).Position(), Part(b).Position()); }

    void ExpectSoundArmsFor(float seconds, std::string_view action) {
        constexpr float ShoulderRadius = 0.07f;
        const float halfView = 35 * Deg2Rad;
        // Normal of the lower edge of a 70 degree view, pointing out of it. A product below zero
        // means inside the view, above zero the distance beneath it: (0, -0.2, 0.5) gives about
        // -0.12 and is seen, (0, -0.5, 0.3) gives about 0.24 and is not.
        const Vec3 belowView{0, -std::cos(halfView), -std::sin(halfView)};
        float worstMiss = 0;
        float leastClearance = Infinity;
        for (float time = 0; time < seconds; time += frameSeconds) {
            RunFrames(1);
            for (const std::string side : {"Left", "Right"}) {
                const bool inView = Dot(Part(side + "Wrist").Position(), belowView) < 0;
                // A hand may miss its wrist target while that is out of sight, so those frames are
                // not counted.
                if (inView) worstMiss = std::max(worstMiss, Gap(side + "Hand", side + "Wrist"));
                leastClearance = std::min(leastClearance, Dot(Part(side + "UpperArm").Position(), belowView));
            }
        }
        EXPECT_LT(worstMiss, 0.01f) << "a hand falls short in " << action;
        // The shoulder has a thickness, so its centre must be lower than the edge by more than its
        // radius.
        EXPECT_GT(leastClearance, ShoulderRadius) << "a shoulder shows in " << action;
    }

    Ref<Node> arms;
    Ref<Animator> animator;
};

TEST_P(ArmsTest, HandsReachTheirHoldsAndShouldersStayOutOfView) {
    for (const char* parameter : {"walkInput", "isRunning", "isReloading"}) {
        animator->SetFloat(parameter, 1);
        ExpectSoundArmsFor(2, parameter);
        animator->SetFloat(parameter, 0);
        // The way back to rest is watched as well, since a blend can go wrong even between two
        // good poses.
        ExpectSoundArmsFor(0.5f, parameter);
    }
    for (const char* state : {"fireBT", "throwGrenade", "meleeAttack", "takeIn", "takeOut"}) {
        // A controller without this state fails here instead of having its old pose measured.
        ASSERT_TRUE(animator->CrossFade(state, 0.05f));
        ExpectSoundArmsFor(1.3f, state);
    }
    // After all the actions both guides must be back on the grips.
    EXPECT_LT(Gap("LeftGuide", "GripLeft"), 1e-4f);
    EXPECT_LT(Gap("RightGuide", "GripRight"), 1e-4f);
}

TEST_P(ArmsTest, AimedGunRestsExactlyAndWalkingBarelyMovesIt) {
    animator->SetFloat("aimInput", 1);
    animator->CrossFade("fireBT", 0.05f);
    RunSeconds(1.5f);
    // At rest the aimed gun may be off by a hundredth of a millimetre; while he walks, up to two
    // millimetres are allowed.
    EXPECT_LT(Gap("Body", "WeaponAimOffset"), 1e-5f);
    EXPECT_LT(Length(Part("Body").Forward() - Axis::Forward), 1e-5f);

    animator->SetFloat("walkInput", 0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // Checked in each frame, as the sway could be back at zero by the end.
        ASSERT_LT(Gap("Body", "WeaponAimOffset"), 0.002f);
    }
}

INSTANTIATE_TEST_SUITE_P(Weapons, ArmsTest,
                         testing::Values("AK105", "CZ75", "DesertEagle", "EGLM", "Glock", "Kar98", "Kriss", "M4",
                                         "M590", "M82A1", "MK14", "P90", "RPG", "SAF", "SIG555"),
                         [](const auto& weapon) { return std::string(weapon.param); });

}  // namespace
}  // namespace Dunvark
