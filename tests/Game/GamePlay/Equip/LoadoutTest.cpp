/*
 * Follows the player's weapon slots through saved loadouts, weapon changes, reloads and the
 * special item. A test that needs a particular loadout saves it first and then calls EnterRange,
 * because the slots are filled when the scene loads. Many checks set the ammunition counts by hand
 * and compare them after an interruption, while others read the arms' animator, whose state
 * decides together with the weapon whether a shot is allowed. Indexes 0 to 3 stand for the main,
 * assist, launcher and special slots.
 */
#include "Engine/Animation/Animator.h"
#include "Game/GamePlay/Equip/Weapon/LauncherWeapon.h"
#include "Game/GamePlay/Equip/Weapon/SpecialWeaponLogic.h"
#include "Game/GamePlay/Equip/WeaponTest.h"

namespace Dunvark {
namespace {

using testing::Contains;
using testing::HasSubstr;

class LoadoutTest : public WeaponTest {
protected:
    // A change takes time, so a second is run before the slot is checked. A failed assertion here
    // leaves this helper but not the calling test.
    void Draw(int slotIdx) {
        slot->ChangeWeapon(slotIdx);
        RunSeconds(1);
        ASSERT_EQ(Weapon().weaponSlotIdx, slotIdx);
    }
    std::string_view LoadingState() const {
        const Animator& arms = *player->playerFpAnimator;
        return arms.CurrentState(arms.LayerIndex("CommonMotionLayer")).name;
    }
};

TEST_F(LoadoutTest, UnknownSavedItemsAreLoggedAndThePlayerIsStillArmed) {
    SaveHelper::SaveEquipedWeapon(WeaponIndexType::AssistWeapon, "AmmoBox");
    SaveHelper::SaveEquipedWeapon(WeaponIndexType::SpecialWeapon, "Teapot");
    SaveHelper::ChangePlayerData([](PlayerSaveData& data) {
        // Replaces the whole list of saved attachments, giving both weapons a sight that cannot be
        // mounted.
        data.WeaponInfoList = {{"M4", "", {{WeaponAttachmentType::AimSight, "Monocle"}}},
                               {"EGLM", "", {{WeaponAttachmentType::AimSight, "ScopeAdv6"}}}};
    });
    EnterRange("Blunderbuss");
    driver.Tap("btnSpecialWeapon");

    // Taken once and kept, as the five names are looked up in the same set of warnings.
    const auto warnings = log.TakeWarnings();
    for (const char* name : {"Blunderbuss", "AmmoBox", "Teapot", "Monocle", "ScopeAdv6"})
        EXPECT_THAT(warnings, Contains(HasSubstr(name)));
    // The unknown main weapon falls back to the M4, the item in the assist slot to the Glock, and
    // the launcher keeps its iron sight.
    EXPECT_EQ(Weapon().weaponProperty->weaponName, "M4");
    EXPECT_EQ(slot->GetWeapon(1)->weaponProperty->weaponName, "Glock");
    EXPECT_EQ(slot->GetWeapon(2)->aimSightType, AimSightType::IronSight);
}

TEST_F(LoadoutTest, AChangeCallsOffAReloadWhetherItWaitsOrRuns) {
    EnterRange();
    WeaponBase& rifle = Weapon();
    rifle.curMag = 12;
    rifle.curTotalBullets = 10;
    // With no time run the reload is called off before its first frame; after 0.6 seconds it is
    // already under way.
    for (const float secondsIn : {0.0f, 0.6f}) {
        rifle.Reload(false);
        RunSeconds(secondsIn);
        Draw(1);
        EXPECT_FALSE(player->playerFpAnimator->GetBool("isReloading"));
        // Long enough for the reload to have finished, had it survived the change.
        RunSeconds(4);
        Draw(0);
        EXPECT_EQ(rifle.curMag, 12);
    }
    driver.Tap("btnReload");
    RunSeconds(4);
    // An undisturbed reload still works and takes what is left: 12 + 10 = 22, short of a full
    // magazine.
    EXPECT_EQ(rifle.curMag, 22);
    EXPECT_EQ(rifle.curTotalBullets, 0);
}

TEST_F(LoadoutTest, ShellsAreCountedOneByOneAndKeptAfterAnInterruption) {
    EnterRange("M590");
    WeaponBase& shotgun = Weapon();
    shotgun.curMag = 1;
    shotgun.curTotalBullets = 10;
    shotgun.Reload(true);
    // Stops in mid-reload with two shells in: 1 + 2 = 3 loaded and 10 - 2 = 8 in reserve.
    ASSERT_TRUE(RunUntil([&] { return shotgun.curMag == 3; }, 4));
    driver.ExpectText("tmpWeapon1Ammo", "3/8");
    Draw(1);
    EXPECT_EQ(shotgun.curMag, 3);
    EXPECT_EQ(shotgun.curTotalBullets, 8);
}

TEST_F(LoadoutTest, TheLastShellsInsertIsPlayedOutBeforeTheReloadEnds) {
    EnterRange("M590");
    WeaponBase& shotgun = Weapon();
    shotgun.curMag = 2;
    shotgun.curTotalBullets = 1;
    shotgun.Reload(true);
    ASSERT_TRUE(RunUntil([&] { return shotgun.curMag == 3; }, 4));
    RunSeconds(0.3f);
    // The count is complete and the reserve empty, yet the reload lasts until the movement of the
    // last shell is over.
    EXPECT_TRUE(shotgun.isReloading);
    EXPECT_EQ(LoadingState(), "reload");
    EXPECT_TRUE(RunUntil([&] { return !shotgun.isReloading; }, 1));
    EXPECT_EQ(shotgun.curMag, 3);
    EXPECT_EQ(shotgun.curTotalBullets, 0);
}

TEST_F(LoadoutTest, OnlyTheShotgunHoldsItsFireWhileTheArmsGoOverToLoading) {
    for (const auto& [name, firesMeanwhile] : {std::pair{"Kar98", true}, {"M590", false}}) {
        SCOPED_TRACE(name);
        EnterRange(name);
        // The arms alone, with no reload of the weapon's own to refuse the shot.
        player->playerFpAnimator->SetBool("isReloading", true);
        // The opening movement is where the two guns differ; once the state is "reload" both
        // refuse to fire.
        ASSERT_TRUE(RunUntil([&] { return LoadingState() == "reloadOpen"; }, 1));
        EXPECT_EQ(Weapon().CheckCanFire(), firesMeanwhile);
        ASSERT_TRUE(RunUntil([&] { return LoadingState() == "reload"; }, 1));
        EXPECT_FALSE(Weapon().CheckCanFire());
    }
}

TEST_F(LoadoutTest, ARocketThatGoesOffAtTheMuzzleStillShowsOnTheLauncher) {
    for (const auto& [wallDistance, showsAfter] : {std::pair{1.2f, true}, {20.0f, false}}) {
        SCOPED_TRACE(wallDistance);
        EnterRange("RPG");
        BuildWall(wallDistance);
        WeaponRPG& launcher = static_cast<WeaponRPG&>(Weapon());
        // With no reserve, no reload can bring the rocket back into view and blur the result.
        launcher.curTotalBullets = 0;
        ASSERT_TRUE(launcher.RpgReloadBulletTrans->IsActive());
        launcher.Fire();
        RunSeconds(1);
        EXPECT_EQ(launcher.curMag, 0);
        // At 1.2 metres the rocket bursts before it is hidden on the launcher; at 20 metres it is
        // seen to leave.
        EXPECT_EQ(launcher.RpgReloadBulletTrans->IsActive(), showsAfter);
    }
}

TEST_F(LoadoutTest, TheSpecialSlotArmsASavedWeaponButNeverAnItem) {
    for (const auto& [saved, isArmed] : {std::pair{"Kar98", true}, {"HpBox", false}}) {
        SCOPED_TRACE(saved);
        SaveHelper::SaveEquipedWeapon(WeaponIndexType::SpecialWeapon, saved);
        EnterRange();
        const Ref<WeaponBase> special = slot->GetWeapon(3);
        ASSERT_EQ(static_cast<bool>(special), isArmed);
        // An item adds no weapon, so the list stays at three and the special slot is empty.
        EXPECT_EQ(std::ssize(slot->weaponSrcList), isArmed ? 4 : 3);
        if (special) {
            EXPECT_EQ(special->weaponProperty->weaponName, "Kar98");
            EXPECT_FALSE(special->GetNode().IsActive());
        }
        // Must also hold with the special slot empty.
        EXPECT_TRUE(slot->IsAllEquipedWeaponsAmmoFull());
    }
    // An item in this slot is a valid choice and must not be logged as an unknown weapon.
    EXPECT_THAT(log.TakeWarnings(), testing::IsEmpty());
}

TEST_F(LoadoutTest, TheMachinePistolLeavesTheArmsAsItFoundThem) {
    EnterRange("CZ75");
    const Animator& arms = *player->playerFpAnimator;
    EXPECT_EQ(arms.LayerWeight(arms.LayerIndex("ActionLayer")), 0.75f);
    Draw(1);
    // The pistol's lower weight must not stay behind for the next weapon.
    EXPECT_EQ(arms.LayerWeight(arms.LayerIndex("ActionLayer")), 1);
}

TEST_F(LoadoutTest, AChangeEndsEvenIfThePlayerIsHiddenMeanwhile) {
    EnterRange();
    slot->ChangeWeapon(1);
    // Hidden while the change is still running, which must nevertheless come to its end and leave
    // a weapon that can fire.
    player->GetNode().SetActive(false);
    RunSeconds(1);
    player->GetNode().SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(Weapon().weaponSlotIdx, 1);
    EXPECT_TRUE(Weapon().CheckCanFire());
}

TEST_F(LoadoutTest, TheAmmunitionBoxServesOnlyTheNeedyThenCoolsDownAndVanishes) {
    EnterRange();
    driver.Tap("btnSpecialWeapon");
    RunSeconds(3);
    const Ref<SpecialWeaponLogic> box = world.Get<SpecialWeaponLogic>();
    player->GetNode().SetPosition(box->GetNode().Position());
    RunSeconds(0.5f);
    // Nobody nearby lacks ammunition, so the box has served no one and has not begun to cool down.
    EXPECT_FALSE(box->IsInCooldown);

    WeaponBase& launcher = *slot->GetWeapon(2);
    launcher.curTotalBullets = 0;
    RunSeconds(24);
    EXPECT_EQ(launcher.curTotalBullets, 1);
    // The slot's 30 seconds run from the throw: 3 + 0.5 + 24 = 27.5 have passed and 2.5 remain.
    EXPECT_NEAR(WeaponSlot::SpecialWeaponCDProgress, 2.5f / 30, 0.01f);
    RunSeconds(2);
    // The second round comes at least 24 seconds after the box began to serve, which shows the
    // box's own cooldown at work.
    EXPECT_EQ(launcher.curTotalBullets, 2);
    RunSeconds(31);
    // By now 60.5 seconds have passed since the throw, and the reference is empty because the box
    // is destroyed.
    EXPECT_FALSE(box);
    EXPECT_FALSE(slot->IsInSpecialWeaponCD);
}

TEST_F(LoadoutTest, AThrownBoxRightsItselfAndKeepsItsHeading) {
    EnterRange();
    driver.Tap("btnSpecialWeapon");
    RunSeconds(3);
    Node& box = world.Get<SpecialWeaponLogic>()->GetNode();
    // Tilt and roll must go within one frame, while the turn of 40 degrees stays.
    box.SetLocalEuler({30, 40, -20});
    RunFrames(1);
    const Vec3 euler = box.LocalEuler();
    EXPECT_NEAR(euler.x, 0, 1e-3f);
    EXPECT_NEAR(euler.y, 40, 1e-3f);
    EXPECT_NEAR(euler.z, 0, 1e-3f);
}

}  // namespace
}  // namespace Dunvark
