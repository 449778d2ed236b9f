/*
 * Checks what AI soldiers carry and how they use it: rearming, magazines, the choice between rifle
 * and launcher, hit chance, the gating of effects, and explosive shells. Weapon models arrive some
 * frames after a soldier is armed, so tests run frames before they look at them. Shells come from
 * a pool and go back to it after bursting.
 */
#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/AI/AIExplosiveItemChecker.h"
#include "Game/GamePlay/AI/ArenaTest.h"
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"
#include "Game/GamePlay/Equip/Weapon/WeaponDataBinder.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"

namespace Dunvark {

// Has no behaviour of its own; carrying the IDriveVehicle interface is what makes a dummy count as
// a vehicle.
class StandInVehicle : public Component, public IDriveVehicle {};
REGISTER_COMPONENT(StandInVehicle);

namespace {

class AIWeaponTest : public ArenaTest {
protected:
    // Arms the soldier again and again until the draw has, or lacks, a launcher as asked. The
    // three frames let the new weapons arrive before the check.
    void Rearm(Soldier soldier, bool withLauncher) {
        do {
            soldier->SetAIWeaponData();
            RunFrames(3);
        } while (WeaponsOf(soldier).IsExplosiveWeaponValid() != withLauncher);
    }

    // Takes a shell from the pool at a muzzle node and sets team, damage and source before Launch,
    // so that values from an earlier flight cannot carry over.
    Ref<AIExplosiveItemChecker> FireShell(Vec3 from, Vec3 direction) {
        Node& muzzle = world.Create("Muzzle");
        muzzle.SetPose(from, LookRotation(direction));
        const Ref<AIExplosiveItemChecker> shell = AIExplosiveItemChecker::TakeAt(GoPoolType::AIRPGBullet, muzzle);
        shell->Team = Blue;
        shell->Damage = 200;
        shell->DamageSourceUID = 999;
        shell->Launch(direction);
        return shell;
    }
};

TEST_F(AIWeaponTest, ModelsThatArriveAfterARearmingAreDropped) {
    const Soldier soldier = Post(Blue, {0, 0, 0});
    // Eight rearmings without a frame between them, so the models of the first seven arrive out of
    // date. Only the last set may remain: one gun, plus a launcher if he has one.
    for (int i = 0; i < 8; ++i) soldier->SetAIWeaponData();
    RunFrames(5);
    const AIWeaponLogic& weapons = WeaponsOf(soldier);
    EXPECT_EQ(weapons.GetNode().ChildCount(), weapons.IsExplosiveWeaponValid() ? 2 : 1);
    EXPECT_EQ(weapons.GetNode().GetAllInChildren<WeaponDataBinder>().size(), 1u);
    EXPECT_FALSE(weapons.GetNode().GetInChildren<WeaponAttachmentCtller>(Hidden::Include));
}

TEST_F(AIWeaponTest, EmptiesHisMagazineWithTheGunOnTargetThenReloads) {
    const Soldier soldier = Post(Blue, {0, 0, -20});
    const Soldier enemy = Dummy(Red, {0, 0, -14});
    const AIWeaponLogic::AIWeaponBase& rifle = WeaponsOf(soldier).CurWeapon();
    ASSERT_TRUE(RunUntil([&] { return rifle.HasShotCount == 10; }, 10));
    EXPECT_LT(Angle(rifle.WeaponGo->Forward(), Axis::Forward), 6);
    ASSERT_TRUE(RunUntil([&] { return rifle.IsReloading; }, 10));
    RunSeconds(2.6f);
    // The count runs on across reloads. It stands at exactly one magazine while he reloads and
    // passes it once he fires again, about three seconds after the reload began.
    EXPECT_EQ(rifle.HasShotCount, rifle.WeaponData->maxMag);
    EXPECT_GT(DamageTaken(enemy), 0);
    RunSeconds(0.5f);
    EXPECT_GT(rifle.HasShotCount, rifle.WeaponData->maxMag);
}

TEST_F(AIWeaponTest, TakesOnAVehicleOnlyWithALauncherAndUntilThatIsSpent) {
    const Soldier soldier = Post(Blue, {0, 0, -30});
    Rearm(soldier, false);
    const Soldier vehicle = Dummy(Red, {0, 0, -15});
    vehicle->GetNode().Add<StandInVehicle>();
    RunSeconds(3);
    EXPECT_FALSE(soldier->CurTarget());

    Rearm(soldier, true);
    const AIWeaponLogic& weapons = WeaponsOf(soldier);
    ASSERT_TRUE(RunUntil([&] { return weapons.IsCurWeaponIsExplosive(); }, 6));
    // He has switched to the launcher but not fired yet, so the later total comes from its shells
    // alone.
    EXPECT_EQ(DamageTaken(vehicle), 0);
    // Kept now, because CurWeapon gives another weapon after a switch.
    const AssetRef<WeaponPropertySObj> launcher = weapons.CurWeapon().WeaponData;
    ASSERT_TRUE(RunUntil([&] { return !soldier->CurTarget(); }, 90));
    // Each shell has to hit for full damage, and he drops the target only after the last one.
    EXPECT_EQ(DamageTaken(vehicle), launcher->damage * launcher->maxTotalBullets);

    Dummy(Red, {3, 0, -20});
    EXPECT_TRUE(RunUntil([&] { return !weapons.IsCurWeaponIsExplosive(); }, 10));
}

TEST_F(AIWeaponTest, HitChanceFallsWithDistanceAndRisesWithDifficulty) {
    // Difficulty, distance and expected chance. Both inputs change from row to row, so the rows
    // pin exact results; -1 lies below easy, which is 0.
    const std::tuple<int, float, int> cases[] = {{2, 1, 36}, {1, 26, 18}, {0, 80, 4}, {-1, 48, 14}};
    for (const auto& [difficulty, distance, chance] : cases) {
        config.Difficulty = difficulty;
        EXPECT_EQ(AIWeaponLogic::HitChance(distance), chance) << difficulty;
    }
}

TEST_F(AIWeaponTest, EffectsAreGatedOnlyByACameraThatRuns) {
    Node& eyes = world.Create("Eyes");
    GameHelper::PlayerMainCam = eyes.Add<Camera>();
    EXPECT_TRUE(AIWeaponLogic::IsWorldPosVisibleByPlayerCam({0, 0, 99}));
    EXPECT_FALSE(AIWeaponLogic::IsWorldPosVisibleByPlayerCam({0, 0, 101}));
    EXPECT_FALSE(AIWeaponLogic::IsWorldPosVisibleByPlayerCam({0, 0, -5}));
    // Sound depends on distance alone, so a shot behind the camera is heard up to 100 units away.
    EXPECT_TRUE(AIWeaponLogic::ShouldPlayAIFireSfx({0, 0, -99}));
    EXPECT_FALSE(AIWeaponLogic::ShouldPlayAIFireSfx({0, 0, -101}));
    // With the camera off, even a place behind it counts as visible.
    eyes.SetActive(false);
    EXPECT_TRUE(AIWeaponLogic::IsWorldPosVisibleByPlayerCam({0, 0, -5}));
}

TEST_F(AIWeaponTest, AFastShellBurstsOnAThinWallAndHurtsTenEnemies) {
    // Fewer frames make each step of the shell longer, so a check of its end points alone could
    // miss the thin wall.
    SetFrameRate(30);
    const Soldier comrade = Dummy(Blue, {30, 0, -4});
    std::vector<Soldier> enemies;
    for (int i = 0; i < 12; ++i) enemies.push_back(Dummy(Red, {27.5f + 0.4f * static_cast<float>(i), 0, -2}));
    const Ref<AIExplosiveItemChecker> shell = FireShell({30, 3, -21}, {0, 0, 1.75f});
    RunSeconds(1.5f);
    // All twelve stand within 4.4 units of each other, yet one burst hurts no more than ten.
    EXPECT_EQ(std::ranges::count(enemies, 100, &DamageTaken), 10);
    EXPECT_EQ(std::ranges::count(enemies, 0, &DamageTaken), 2);
    EXPECT_EQ(DamageTaken(comrade), 0);
    EXPECT_FALSE(shell->GetNode().IsActive());
    // The pool returns the same shell, which shows that it was given back after the burst.
    EXPECT_EQ(FireShell({0, 5, 0}, Axis::Up), shell);
}

}  // namespace
}  // namespace Dunvark
