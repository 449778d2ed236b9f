/*
 * Fires the player's rifle, an AI shot, rockets and a grenade on the firing range and checks what
 * reaches the target. Shots take simulated time to land, so a test fires, runs the clock and only
 * then reads the damage. Rounds come from shared pools, which is why several tests check what goes
 * back into a pool and what comes out again. Player, weapon slot and target are set up by the
 * fixture's constructor through EnterRange, which must come before any shot.
 */
#include "Engine/Rendering/Effects/ShotLine.h"
#include "Game/GamePlay/Equip/Weapon/LaunchProjectile.h"
#include "Game/GamePlay/Equip/WeaponTest.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"

namespace Dunvark {
namespace {

class HeadshotCounter : public Referable {
public:
    void Count() { ++count; }
    int count = 0;
};

class BulletTest : public WeaponTest {
protected:
    BulletTest() { EnterRange(); }

    // Returns before the shot has landed, so the caller must run time before it reads DamageTaken.
    void AimAndFire(std::string_view part, float lift, float distance) {
        Weapon().isAiming = true;
        PutInSights(part, lift, distance);
        Weapon().Fire();
    }
    Ref<LaunchProjectile> TakeRocket(Vec3 position) const {
        return LaunchProjectile::TakeForPlayer(GoPoolType::PlayerRPGBullet, position, NoRotation);
    }
};

TEST_F(BulletTest, DamageFollowsTheBodyPartAndAHeadshotKillCountsOnce) {
    HeadshotCounter headshots;
    EventListeners listeners;
    listeners.Add(EventCode::OnEnemyHumanHeadshotKilledByPlayer, &headshots, &HeadshotCounter::Count);
    const int damage = Weapon().weaponProperty->damage;
    const auto shoot = [&](std::string_view part, float lift) {
        // Damage adds up over the shots, so one shot's share is the difference.
        const int before = DamageTaken();
        AimAndFire(part, lift, 5);
        RunSeconds(1.5f);
        return DamageTaken() - before;
    };
    // Whole-number arithmetic, multiplied before it is divided: a damage of 25 gives 75 / 2 = 37
    // for the head and 75 / 4 = 18 for the shin.
    EXPECT_EQ(shoot("Head", 0.16f), damage * 3 / 2);
    EXPECT_EQ(shoot("ShinL", -0.1f), damage * 3 / 4);
    EXPECT_EQ(headshots.count, 0);
    // With one point left the first shot kills. The second meets a target already dead and must
    // not raise the event again.
    target->SetCurHp(1);
    shoot("Head", 0.16f);
    shoot("Head", 0.16f);
    EXPECT_EQ(headshots.count, 1);
    listeners.RemoveAll();
}

TEST_F(BulletTest, ABulletInFlightOutlivesItsShooterAndItsTarget) {
    const Ref<Node> backstop = world.Find("Backstop");
    target->GetNode().SetPosition({20, 0, 0});
    Weapon().Fire();
    // Destroyed before a single frame has run, so the bullet is still under way when the thing it
    // was aimed at disappears.
    backstop->Destroy();
    RunSeconds(2);

    // Read now, because the weapon cannot be asked once the player is destroyed.
    const int damage = Weapon().weaponProperty->damage;
    // At 100 metres the flight lasts longer than the two frames below, which leaves time to remove
    // the shooter first.
    AimAndFire("Chest", 0.22f, 100);
    player->GetNode().Destroy();
    RunFrames(2);
    EXPECT_EQ(DamageTaken(), 0);
    RunSeconds(1);
    EXPECT_EQ(DamageTaken(), damage);
}

TEST_F(BulletTest, TheCrosshairFlagHoldsBrieflyAfterTheEnemyLeavesIt) {
    EXPECT_TRUE(GameHelper::IsRayCheckHitEnemy);
    target->GetNode().SetPosition({20, 0, 0});
    RunSeconds(0.13f);
    EXPECT_TRUE(GameHelper::IsRayCheckHitEnemy);
    // The flag is thus dropped between 0.13 and 0.21 seconds after the enemy has gone.
    RunSeconds(0.08f);
    EXPECT_FALSE(GameHelper::IsRayCheckHitEnemy);
}

TEST_F(BulletTest, HeldFireCreatesNothingOnceThePoolsAreWarm) {
    BuildWall(3);
    const auto holdFire = [&](float seconds) {
        driver.Press("btnShot");
        for (float held = 0; held < seconds; held += frameSeconds) {
            // Refilled before each frame, so that no reload interrupts the fire.
            Weapon().curMag = 30;
            // Against the recoil, so that every shot meets the wall.
            player->myMouseLook->SetAngle(Vec3(0));
            RunFrames(1);
        }
    };
    const size_t cold = world.NodeCount();
    holdFire(30);
    driver.Release("btnShot");
    RunSeconds(6);
    player->myMouseLook->SetAngle(Vec3(0));
    RunFrames(5);
    const size_t warm = world.NodeCount();
    // Shows that the first volley did create nodes; otherwise the equality below would prove
    // nothing.
    EXPECT_GT(warm, cold);
    holdFire(10);
    EXPECT_EQ(world.NodeCount(), warm);
}

TEST_F(BulletTest, ATracerWithoutATrailGoesBackToItsPool) {
    GoPoolTool::ClearAllPools();
    // The cleared pools are replaced by this one alone, so the shot has a tracer to take but no
    // trail.
    GoPoolTool::InitCommonGoPool(GoPoolType::NormalBullet, GoPoolTool::LoadTemplate("NormalBullet"));
    AimAndFire("Chest", 0.22f, 5);
    RunSeconds(1);
    EXPECT_EQ(DamageTaken(), 0);
    EXPECT_FALSE(world.Get<ShotLine>());
    // The one child is the tracer, back under its pool.
    EXPECT_EQ(world.FindAll("Pool_NormalBullet").back()->ChildCount(), 1);
}

TEST_F(BulletTest, AnAiShotPassesThroughItsShooter) {
    Node& muzzle = world.Create("Muzzle");
    // One metre behind the target as the player sees it, so a shot at the player must first cross
    // the target's body.
    muzzle.SetPosition(target->BodyMidTrans->Position() + Vec3(0, 0.2f, 1));
    Ref<Node> struck;
    const auto shoot = [&](Ref<Node> shooter) {
        NormalBulletPoolMgr::Instance().SpawnOneBullet_AIWeapon(
            &muzzle, player->playerLogic, Weapon().weaponProperty, [&](const Hit& hit) { struck = hit.node; }, 0,
            shooter);
        RunSeconds(0.5f);
    };
    shoot({});
    EXPECT_TRUE(struck->IsUnder(target->GetNode()));
    // Named as the shooter, the target no longer stops the shot, which goes on to the player.
    shoot(&target->GetNode());
    EXPECT_TRUE(struck->IsUnder(player->GetNode()));
}

TEST_F(BulletTest, ABlastHitsTenEnemiesOnceEachAndNoFriend) {
    std::vector<Ref<RangeTarget>> crowd;
    for (int i = 0; i < 13; ++i) {
        // A row from x = -1.8 to 1.8 in steps of 0.3, two metres ahead.
        const Vec3 position(0.3f * static_cast<float>(i - 6), 0, 2);
        crowd.push_back(
            Instantiate(*Assets().Require<Template>("Range/Target"), position, NoRotation)->Get<RangeTarget>());
    }
    crowd.front()->Team = GameHelper::PlayerChooseTeam();
    TakeRocket(Axis::Up)->ExplodeNow(Axis::Up, Axis::Up);
    // Of 13 figures one is a friend, which leaves 12 enemies. Ten are hit, and the three untouched
    // are the friend and the two enemies beyond the limit. Counting exact ones also rules out a
    // second hit on the same body.
    EXPECT_EQ(std::ranges::count(crowd, 1, &RangeTarget::hitCount), 10);
    EXPECT_EQ(std::ranges::count(crowd, 0, &RangeTarget::hitCount), 3);
    EXPECT_EQ(crowd.front()->hitCount, 0);
    EXPECT_TRUE(player->playerLogic->IsFullHp());
}

TEST_F(BulletTest, AShellPassesThroughItsOwnerAndReturnsToThePoolAsItWasMade) {
    const Ref<LaunchProjectile> shell = TakeRocket({0, 1.2f, 8});
    // Values unlike the pooled ones, so that the checks for 5 and 45 below can tell whether the
    // return restored them.
    shell->explosionRadius = 9;
    shell->projectileLaunchForce = 175;
    shell->IgnoreCollisionsWithOwner(&target->GetNode());
    shell->Launch(Axis::Forward);
    RunSeconds(2);
    EXPECT_EQ(DamageTaken(), 0);

    // The rest depends on getting the very same shell back, hence the assertion.
    ASSERT_EQ(TakeRocket({0, 1.2f, 8}), shell);
    EXPECT_EQ(shell->explosionRadius, 5);
    EXPECT_EQ(shell->projectileLaunchForce, 45);
    shell->Launch(Axis::Forward);
    RunSeconds(11);
    // No owner was named for this launch, so the hit proves that the earlier exemption was lifted
    // too.
    EXPECT_EQ(target->hitCount, 1);
}

TEST_F(BulletTest, AGrenadeComesToRestAndExplodesByItsFuse) {
    driver.Tap("btnGrenade");
    ASSERT_TRUE(RunUntil([&] { return slot->curThrowGrenadeCount == 0; }, 1));
    // Still whole after 4.9 seconds and gone off after 5.1, counted from the moment the grenade
    // left the hand.
    RunSeconds(4.9f);
    const Vec3 restingPlace = world.Get<LaunchProjectile>()->GetNode().Position();
    EXPECT_NEAR(restingPlace.z, 25, 10);
    target->GetNode().SetPosition(restingPlace + Vec3(2, 0, 0));
    EXPECT_EQ(DamageTaken(), 0);
    RunSeconds(0.2f);
    EXPECT_EQ(DamageTaken(), 150);
}

}  // namespace
}  // namespace Dunvark
