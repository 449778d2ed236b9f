/*
 * Drives AI tanks and helicopters through travel, combat, ramming, death and pausing. Most tests
 * run in the bare arena, where vehicles are placed directly; the last one plays a real battle,
 * because it needs the player. Where ramming is tested the tank's view radius is set to 0, so that
 * it finds no target and any damage comes from contact.
 */
#include "Engine/Character/CharacterMotor.h"
#include "Game/GamePlay/AI/AIVehicle.h"
#include "Game/GamePlay/AI/ArenaTest.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

using enum FsmStateType;

class AIVehicleTest : public ArenaTest {
protected:
    using Vehicle = Ref<AIVehicle>;

    // Adds the vehicle meshes to the arena before a test asks for a vehicle.
    AIVehicleTest() { Instantiate(*Assets().Require<Template>("AI/VehicleMeshes")); }

    Vehicle Tank(CharacterTeam team, Vec3 position) { return Place(ai.InstantiateTankAI(team), position); }
    Vehicle Helicopter(CharacterTeam team, Vec3 position) { return Place(ai.InstantiateHelicopterAI(team), position); }

private:
    // The AI component sits on a child of the root that the manager returns. Warp moves the agent
    // itself, so that it sets off from the new place.
    static Vehicle Place(Ref<Node> root, Vec3 position) {
        const Vehicle vehicle = root->GetInChildren<AIVehicle>();
        vehicle->NavAgent()->Warp(position);
        return vehicle;
    }
};

TEST_F(AIVehicleTest, BothReachTheirGoalAndRest) {
    const Vehicle tank = Tank(Blue, {-15, 0, -10});
    const Vehicle helicopter = Helicopter(Blue, {30, 0, 30});
    RunSeconds(20);
    EXPECT_EQ(tank->CurState(), AI_Tank_Idle);
    EXPECT_LT(Length(tank->GetNode().Position()), 3);
    EXPECT_EQ(helicopter->CurState(), AI_HeliAir_Idle);
    // Idle for a helicopter means hovering 18 above the goal.
    EXPECT_LT(Distance(helicopter->GetNode().Position(), {0, 18, 0}), 4);
}

TEST_F(AIVehicleTest, ATankShootsDownAHelicopterWhichFallsAndIsRemoved) {
    const Vehicle tank = Tank(Blue, {0, 0, -20});
    const Vehicle helicopter = Helicopter(Red, {0, 0, 10});
    // Gives the fight up to 20 seconds in whole steps, and asks about the death only after the
    // first one.
    for (int second = 0; second < 20 && (second == 0 || !helicopter->IsDead()); ++second) RunSeconds(1);
    ASSERT_TRUE(helicopter->IsDead());
    // The helicopter must have fired back.
    EXPECT_LT(tank->CurHp(), tank->MaxHp());
    EXPECT_FALSE(ai.GetAI(helicopter->UID));
    // The reference to the root is taken while the wreck still exists; it reads as empty once the
    // node is destroyed, which the last check uses.
    const Ref<Node> root = helicopter->GetNode().Parent();
    RunSeconds(2.5f);
    EXPECT_LT(helicopter->GetNode().Position().y, 3);
    RunSeconds(2);
    EXPECT_FALSE(root);
}

TEST_F(AIVehicleTest, AMovingTankRunsOverEnemiesOnly) {
    const Vehicle tank = Tank(Blue, {0, 0, -30});
    tank->GetNode().Get<InViewChecker>()->ViewRadius = 0;
    // Both soldiers stand on the tank's way to the origin, so only their team can make the
    // difference.
    const Soldier comrade = Dummy(Blue, {1, 0, -22});
    const Soldier enemy = Dummy(Red, {0, 0, -20});
    RunSeconds(8);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(DamageTaken(comrade), 0);
}

TEST_F(AIVehicleTest, OneThatDiesOrIsPausedInItsFirstSecondNeverSetsOff) {
    const Vehicle tank = Tank(Red, {0, 0, -30});
    const Vehicle helicopter = Helicopter(Red, {0, 0, 30});
    const Vehicle pausedTank = Tank(Red, {30, 0, -30});
    const Vehicle deadHelicopter = Helicopter(Red, {-30, 0, 30});
    // Short enough that no vehicle has set off yet; death or a pause must then cancel the start
    // that is still to come.
    RunSeconds(0.3f);
    for (const Vehicle& dying : {tank, deadHelicopter}) {
        dying->BeHit(dying->MaxHp(), PlayerUID, Blue, DamageType::Explosive);
    }
    helicopter->OnPause();
    pausedTank->OnPause();
    RunSeconds(2);
    EXPECT_EQ(tank->CurState(), AI_Tank_Die);
    EXPECT_EQ(deadHelicopter->CurState(), AI_HeliAir_Die);
    EXPECT_EQ(helicopter->CurState(), AI_HeliAir_Idle);
    EXPECT_EQ(pausedTank->CurState(), AI_Tank_Idle);
    for (const Vehicle& paused : {helicopter, pausedTank}) EXPECT_EQ(Length(paused->NavAgent()->Velocity()), 0);
}

/// A battle on easy with one enemy tank, and the player on foot.
class AITankRamTest : public GameTest {
protected:
    AITankRamTest() {
        SaveHelper::SetPlayerHasReadGuide();
        Play("battle occupy CityCBD soldiers=0 tanks=1 helis=0 difficulty=0\nwait 0.5");
        // With no soldiers or helicopters in the battle, the rival's only units are tanks. Entries
        // of the map can be null.
        for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) {
            if (unit && unit->Team == GameHelper::PlayerRivalTeam()) tank = unit.As<AIVehicle>();
        }
        // Throwing here fails the test before anything dereferences the empty reference.
        if (!tank) throw std::runtime_error("no enemy tank");
        tank->GetNode().Get<InViewChecker>()->ViewRadius = 0;
    }

    Ref<AIVehicle> tank;
};

TEST_F(AITankRamTest, ThePlayerIsHitOnceWhenTheTankRunsIntoHim) {
    // The direction is taken from the velocity, so the tank has to be moving first; a vector near
    // zero gives no usable direction.
    ASSERT_TRUE(RunUntil([&] { return Length(tank->NavAgent()->Velocity()) > 1.5f; }, 10));
    const Ref<PlayerLogic> player = GameHelper::PlayerGoRef->Get<PlayerLogic>();
    const Vec3 ahead = Normalized(Flat(tank->NavAgent()->Velocity()));
    player->GetNode().SetPosition(tank->GetNode().Position() + ahead * 5.0f);
    // Stops any motion he had, so that he stays in the tank's path.
    player->GetNode().Get<CharacterMotor>()->SetVelocity(Vec3{0});
    RunSeconds(5);
    // 100 - 100 * 0.75 = 25. Contact may last for much of the five seconds, and a second hit would
    // leave him with less.
    EXPECT_EQ(player->CurHp(), 25) << "a hit of his own 100 hit points, three quarters of it on easy";
}

}  // namespace
}  // namespace Dunvark
