/*
 * Takes each gun of a table through aiming, firing, emptying and reloading, and then checks that
 * its sights point where its shots land. The table supplies the gun's name, which selects the
 * saved main weapon, and the damage expected from one shot. Other expectations are computed from
 * the gun's own data, so a change of magazine or fire rate needs no change here. The scene is
 * loaded anew for each frame rate and each sight, and whatever is saved must be saved before that.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"
#include "Game/GamePlay/Equip/WeaponTest.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Pools/GoAutoRelease.h"

namespace Dunvark {
namespace {

struct Arm {
    std::string name;
    int chestDamage;  ///< of one pull of the trigger, at close range
};

// Also supplies the test names through PrintToStringParamName, so a gun's name must be unique and
// made of letters, digits or underscores.
void PrintTo(const Arm& arm, std::ostream* out) { *out << arm.name; }

const Arm Arsenal[] = {{"AK105", 34}, {"CZ75", 22},  {"DesertEagle", 55}, {"EGLM", 200 / 2}, {"Glock", 26},
                       {"Kar98", 90}, {"Kriss", 22}, {"M4", 25},          {"M590", 9 * 17},  {"M82A1", 135},
                       {"MK14", 48},  {"P90", 20},   {"RPG", 400 / 2},    {"SAF", 21},       {"SIG555", 28}};

class EveryWeaponTest : public WeaponTest, public testing::WithParamInterface<Arm> {
protected:
    void FireAimEmptyAndReload() {
        EnterRange(GetParam().name);
        const WeaponPropertySObj& data = *Weapon().weaponProperty;
        ASSERT_EQ(data.weaponName, GetParam().name);

        driver.Tap("btnAim");
        RunSeconds(1.5f);
        EXPECT_NEAR(player->mainCam->fieldOfView, 60, 0.1f);
        // Close enough for the shot to land within the 0.19 seconds that follow.
        PutInSights("Chest", 0.22f, 3);
        driver.Tap("btnShot");
        RunSeconds(0.19f);
        EXPECT_EQ(Weapon().curMag, data.maxMag - 1);
        EXPECT_EQ(DamageTaken(), GetParam().chestDamage);

        const double start = Time().Now();
        // The limit ends the loop if the gun stops firing, and the assertion below then reports
        // it.
        for (int taps = 0; Weapon().curMag > 0 && taps < 2000; ++taps) driver.Tap("btnShot");
        ASSERT_EQ(Weapon().curMag, 0);
        // After the first shot maxMag - 1 rounds remain, with maxMag - 2 pauses between them. A
        // magazine of 30 at 600 rounds a minute needs at least 28 * 60 / 600 = 2.8 seconds. For a
        // magazine of one the bound is negative and holds by itself.
        EXPECT_GE(Time().Now() - start, (data.maxMag - 2) * 60 / data.bulletShotPerMin);

        // No button is pressed here: the empty magazine must start the reload.
        ASSERT_TRUE(RunUntil([&] { return Weapon().isReloading; }, 0.3f));
        RunFrames(1);
        EXPECT_FALSE(Weapon().isAiming);
        ASSERT_TRUE(RunUntil([&] { return !Weapon().isReloading; }, 8));
        EXPECT_EQ(Weapon().curMag, data.maxMag);
        // The total counts the first magazine as well. With 120 rounds and magazines of 30, 90 lie
        // in reserve at the start and 60 after one full reload.
        EXPECT_EQ(Weapon().curTotalBullets, data.maxTotalBullets - 2 * data.maxMag);
        EXPECT_TRUE(RunUntil([&] { return Weapon().CheckCanFire(); }, 3));
    }

    /// Metres from the line of sight to the nearest edge of what the sight shows: its dot, post or cross.
    float MarkOffset(Node& sight) const {
        // Stays infinite if the sight has no mesh, which then fails the caller's check.
        float nearest = Infinity;
        for (const Ref<ModelRenderer>& renderer : sight.GetAllInChildren<ModelRenderer>()) {
            const Mesh& mesh = renderer->model->FullMesh();
            const auto corner = [&](size_t i) { return mesh.vertices[mesh.indices[i]].position; };
            for (size_t i = 0; i < mesh.indices.size(); ++i) {
                // Pairs each corner with the next one of its triangle, the third going back to the
                // first: index 5 is joined to 3. The middle of that edge is what gets measured.
                const Vec3 middle = Lerp(corner(i), corner(i % 3 == 2 ? i - 2 : i + 1), 0.5f);
                const Vec3 seen = Eyes().ToLocalPoint(renderer->GetNode().ToWorldPoint(middle));
                // Dropping the depth leaves the distance sideways from the line of sight.
                nearest = std::min(nearest, Length(Vec2(seen)));
            }
        }
        return nearest;
    }
};

TEST_P(EveryWeaponTest, FiresAimsEmptiesAndReloads) {
    for (const int frameRate : {30, 60, 120}) {
        SCOPED_TRACE(frameRate);
        SetFrameRate(frameRate);
        FireAimEmptyAndReload();
    }
}

TEST_P(EveryWeaponTest, EverySightIsOnThePointThatTheShotHits) {
    const auto data = ResMgr::Instance().GetWeaponPropertySObj(GetParam().name);
    for (const AimSightType type : data->supportAimSightTypeList) {
        const std::string sightName(AimSightRefName::GetAimSightRefName(type));
        SCOPED_TRACE(sightName);
        // Must be saved before EnterRange, which loads the scene with the gun in it.
        SaveHelper::SaveEquipAttachment(data->weaponName, sightName);
        EnterRange(data->weaponName);
        BuildWall(8);
        driver.Tap("btnAim");
        RunSeconds(2);

        Node& sight = *Weapon().GetNode().FindDescendant(sightName);
        ASSERT_TRUE(sight.IsActive());
        EXPECT_LT(MarkOffset(sight), 0.0015f);
        const Ref<Camera> scope = sight.GetInChildren<Camera>();
        EXPECT_EQ(static_cast<bool>(scope), type == AimSightType::Acog_x2 || type == AimSightType::Sniper_x6);
        // A scope with its own camera is judged by that camera, an open sight by the player's
        // eyes.
        const Node& viewer = scope ? scope->GetNode() : Eyes();
        const Vec3 aimedAt = viewer.Position() + viewer.Forward() * 8.0f;

        Weapon().Fire();
        // The first GoAutoRelease to appear marks the place of the hit.
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(world.Get<GoAutoRelease>()); }, 1));
        // Spread grows with distance: an angle of 0.02 with a multiplier of 0.1 allows 8 * 1.5 *
        // 0.002 = 0.024 metres, plus the slack.
        const float scatter = 8 * 1.5f * data->bulletSpreadAngle * data->aimBulletSpreadAngleMul;
        const float slack = data->weaponType == WeaponType::Launcher ? 0.12f : 0.02f;
        EXPECT_LT(Distance(world.Get<GoAutoRelease>()->GetNode().Position(), aimedAt), scatter + slack);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryWeaponTest, testing::ValuesIn(Arsenal), testing::PrintToStringParamName());

}  // namespace
}  // namespace Dunvark
