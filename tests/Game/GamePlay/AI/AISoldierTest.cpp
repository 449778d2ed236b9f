/*
 * Plays out AI soldiers in the arena: walking, seeing, fighting, healing, dying and returning.
 * Post, Spawn and Dummy place them, simulated time runs, and the tests then read state, health or
 * pose. Many expectations are time windows, so changing a delay, speed or range in the game can
 * move a result out of its window.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Queries.h"
#include "Game/GamePlay/AI/ArenaTest.h"
#include "Game/GamePlay/AI/InViewChecker.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {
namespace {

using enum FsmStateType;

// Writes the battle events it hears into one string, so that a test can check their order and
// number as well as their occurrence.
class Witness : public Referable {
public:
    Witness() {
        listeners_.Add(EventCode::OnPlayerHitEnemy, this, &Witness::OnHit);
        listeners_.Add(EventCode::OnEnemyKilledByPlayer, this, &Witness::OnKill);
        listeners_.Add(EventCode::OnSoldierDead, this, &Witness::OnDead);
        listeners_.Add(EventCode::OnAISoldierRelive, this, &Witness::OnRelive);
    }

    std::string heard;

private:
    void OnHit() { heard += "hit "; }
    void OnKill() { heard += "kill "; }
    void OnDead(CharacterTeam team, int id) { heard += fmt::format("dead:{}{} ", EnumName(team), id); }
    // Notes just the lowest ID of the map and adds no trailing space, so the text can end in
    // "relive:2".
    void OnRelive(const std::map<int, CharacterTeam>& ids) { heard += fmt::format("relive:{}", ids.begin()->first); }

    EventListeners listeners_;
};

class AISoldierTest : public ArenaTest {
protected:
    // Names the team opposite the victim's as the attacker, so the hit never counts as friendly
    // fire.
    static void Hurt(Soldier soldier, int damage, int source = PlayerUID) {
        soldier->BeHit(damage, source, soldier->Team == Blue ? Red : Blue, DamageType::Gun);
    }
    static std::string Pose(Soldier soldier) {
        return std::string(soldier->GetNode().Get<Animator>()->CurrentState().name);
    }
};

TEST_F(AISoldierTest, RunsToHisGoalAndRests) {
    const Soldier soldier = Spawn(Blue, {45, 0, 3});
    RunSeconds(1);
    EXPECT_EQ(Pose(soldier), "run");
    EXPECT_NEAR(Length(soldier->NavAgent()->Velocity()), 4, 0.45f);
    // 45 units at a speed of 4 take about 11.3 seconds, within the 14 run in total.
    RunSeconds(13);
    EXPECT_LT(Length(soldier->GetNode().Position()), 1);
    EXPECT_EQ(soldier->CurState(), AI_Human_Soldier_Idle);
    EXPECT_EQ(Pose(soldier), "idle");
}

TEST_F(AISoldierTest, SeesOnlyWhatIsNearAheadAndInTheOpen) {
    const Ref<InViewChecker> sight = Dummy(Blue, {22, 0, -10})->GetNode().Get<InViewChecker>();
    const Ref<Node> other = &Dummy(Red, {0, 0, 0})->GetNode();
    // From (22, -10) looking along +z: in view; 15 ahead but behind cover; 5 behind his back; and
    // about 41 away, which is too far.
    const std::pair<Vec3, bool> places[] = {
        {{10, 0, 10}, true}, {{24, 0, 5}, false}, {{22, 0, -15}, false}, {{0, 0, 25}, false}};
    for (const auto& [place, isSeen] : places) {
        other->SetPosition(place);
        EXPECT_EQ(std::ranges::count(sight->GetTargetsInSectorView(), other), isSeen) << place.x << ", " << place.z;
    }
    // The same far place as in the last case, now seen because the range is given as 60.
    EXPECT_TRUE(sight->CheckTargetInSectorView(other, 60).IsVisible);
}

TEST_F(AISoldierTest, KillsTheNearestEnemyFirstAndThenMovesOn) {
    const Soldier soldier = Post(Blue, {0, 0, -25});
    const Soldier comrade = Dummy(Blue, {-4, 0, -20});
    // The farther enemy is made first, so that picking by order of creation would fail the test.
    const Soldier far = Dummy(Red, {6, 0, -5});
    const Soldier near = Dummy(Red, {0, 0, -15});
    for (const Soldier& enemy : {far, near}) enemy->SetCurHp(100);
    ASSERT_TRUE(RunUntil([&] { return near->IsDead(); }, 60));
    EXPECT_EQ(far->CurHp(), 100);
    ASSERT_TRUE(RunUntil([&] { return far->IsDead(); }, 120));
    RunSeconds(3.5f);
    EXPECT_EQ(soldier->CurState(), AI_Human_Soldier_MoveToTarget);
    EXPECT_EQ(DamageTaken(comrade), 0);
}

TEST_F(AISoldierTest, SeesAndHurtsThePlayer) {
    driver.LoadScene("FiringRange");
    RunSeconds(0.5f);
    const Ref<CharacterBase> player = GameHelper::PlayerGoRef->Get<CharacterBase>();
    Instantiate(*Assets().Require<Template>("AI/Arena"));
    ai.InitPool();
    const Soldier soldier = Post(GameHelper::PlayerRivalTeam(), {0, 0, 6}, 180);
    EXPECT_TRUE(RunUntil([&] { return player->CurHp() < player->MaxHp(); }, 20));
    EXPECT_EQ(soldier->CurTarget(), GameHelper::PlayerGoRef);
}

TEST_F(AISoldierTest, FightsBackBeyondHisRangeForAWhile) {
    const Soldier soldier = Post(Blue, {0, 0, -10});
    const Soldier sniper = Dummy(Red, {0, 0, -60});
    // The hit carries the sniper's UID, which lets the soldier turn on someone 50 units away.
    Hurt(soldier, 10, sniper->UID);
    RunSeconds(6.5f);
    EXPECT_EQ(soldier->CurState(), AI_Human_Soldier_Attack);
    EXPECT_GT(WeaponsOf(soldier).CurWeapon().HasShotCount, 5);
    EXPECT_LT(soldier->GetNode().Forward().z, -0.99f);
    EXPECT_TRUE(RunUntil([&] { return !soldier->CurTarget(); }, 12));
}

TEST_F(AISoldierTest, DifficultyScalesHitsOnThePlayersTeamAndQuietHeals) {
    config.Difficulty = EasyDifficulty;
    const Soldier ally = Post(Blue, {-50, 0, 0});
    const Soldier rival = Post(Red, {50, 0, 10});
    Hurt(ally, 10, NoUID);
    Hurt(rival, 10, NoUID);
    // A hit by his own team: it must cost nothing, so his health is still 90 below.
    rival->BeHit(50, PlayerUID, Red, DamageType::Gun);
    RunSeconds(9.9f);
    // On easy, a hit of 10 on the player's team is cut to three quarters and costs 7; the rival's
    // costs the full 10.
    EXPECT_EQ(ally->CurHp(), 93);
    EXPECT_EQ(rival->CurHp(), 90);
    RunSeconds(0.85f);
    // Healing starts after about ten quiet seconds, is halfway here and stops at full health.
    EXPECT_NEAR(rival->CurHp(), 95, 1);
    RunSeconds(2);
    EXPECT_EQ(rival->CurHp(), 100);
}

TEST_F(AISoldierTest, DiesOnceBlocksNothingAndComesBackUnderHisId) {
    Witness witness;
    Post(Red, {-50, 0, 0});
    const Soldier soldier = Post(Red, {0, 0, 10});
    RunSeconds(0.5f);
    // Two hits of 50 kill him; the third must raise no event.
    for (int i = 0; i < 3; ++i) Hurt(soldier, 50);
    EXPECT_EQ(witness.heard, "hit hit kill dead:Red2 ");
    EXPECT_TRUE(OverlapSphere({0, 1.2f, 10}, 1).empty());
    EXPECT_FALSE(soldier->NavAgent()->IsOnMesh());
    // The dead soldier still counts towards his team until he returns, but not among the living.
    EXPECT_EQ(ai.GetTeamAICount(Red), 2);
    EXPECT_EQ(ai.GetTeamAliveSoldierAICount(Red), 1);

    RunSeconds(4.1f);
    EXPECT_THAT(witness.heard, testing::EndsWith("relive:2"));
    EXPECT_FALSE(soldier->GetNode().IsActive());
    // The pool hands out the same object, now for the other team, so ID, health, colliders and tag
    // must all have been renewed.
    ASSERT_EQ(Post(Blue, {0, 0, 20}), soldier);
    RunSeconds(0.5f);
    EXPECT_EQ(soldier->UID, 2);
    EXPECT_EQ(soldier->CurHp(), 100);
    EXPECT_TRUE(soldier->NavAgent()->IsOnMesh());
    EXPECT_EQ(OverlapSphere({0, 1.2f, 20}, 1).size(), 12u);
    EXPECT_EQ(soldier->BodyMidTrans->Tag(), "BlueAI");
}

TEST_F(AISoldierTest, TheDeadStayDownAndThePausedStayPutEvenWhenNew) {
    config.GameMode = GameMode::TeamDeathMatchMode;
    const Soldier dead = Spawn(Red, {5, 0, 20});
    const Soldier paused = Spawn(Red, {0, 0, 20}, 180);
    const Soldier enemy = Dummy(Blue, {0, 0, 15});
    // No frame has run since the spawn. One soldier is hurt and then paused, so he dies; the other
    // is paused first, so the same damage does nothing.
    Hurt(dead, 100);
    dead->OnPause();
    paused->OnPause();
    Hurt(paused, 100);
    RunSeconds(3);
    EXPECT_EQ(dead->CurState(), AI_Human_Soldier_Die);
    EXPECT_THAT(Pose(dead), testing::StartsWith("die"));
    EXPECT_EQ(paused->CurState(), AI_Human_Soldier_Idle);
    EXPECT_EQ(DamageTaken(paused) + DamageTaken(enemy), 0);
}

TEST_F(AISoldierTest, SoldiersMadeTogetherLookRoundInDifferentFrames) {
    std::vector<Soldier> rank;
    for (int i = 0; i < 20; ++i) rank.push_back(Post(Blue, {static_cast<float>(i - 10), 0, -15}));
    Dummy(Red, {0, 0, 5});
    const auto fighting = [&] { return std::ranges::count_if(rank, [](Soldier s) { return !!s->CurTarget(); }); };
    RunSeconds(0.75f);
    // The soldiers' looks are spread over time: by now some have found the enemy, but not nearly
    // all, and 0.9 seconds later everyone has.
    EXPECT_THAT(fighting(), testing::AllOf(testing::Gt(2), testing::Lt(18)));
    RunSeconds(0.9f);
    EXPECT_EQ(fighting(), 20);
}

}  // namespace
}  // namespace Dunvark
