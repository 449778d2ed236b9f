/*
 * Plays whole battles through text commands and checks the rules of the two modes, "occupy" and
 * "tdm": troops, spawning, deployment, death and the end of the match. Tests call Start first,
 * which launches a battle and keeps its live match controller in match; those that need the guide
 * or another map call Play themselves. Point owners and deaths are often set or reported directly,
 * so that a rule can be tested without fighting for it. Tests built on EitherModeTest run once in
 * each mode.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/GameMode/CircleSpawnerArea.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Player/PlayerTPDeadModel.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

using enum CharacterTeam;
using testing::Contains;
using testing::HasSubstr;

// Counts how often the end of the match is announced, from its creation until its destruction.
class EndCounter : public Component {
public:
    int ends = 0;

    void OnCreate() override { listeners_.Add(EventCode::OnMatchOver, this, &EndCounter::Count); }
    void OnDestroy() override { listeners_.RemoveAll(); }

private:
    void Count() { ++ends; }

    EventListeners listeners_;
};
REGISTER_COMPONENT(EndCounter);

class BattleModeTest : public GameTest {
protected:
    /// Without the guide, and without AI soldiers unless the options ask for them.
    void Start(std::string_view mode, std::string_view options = "") {
        SaveHelper::SetPlayerHasReadGuide();
        // The caller's options come last, so a soldiers=3 among them overrides the soldiers=0
        // before it.
        Play(fmt::format("battle {} Arena tanks=0 helis=0 soldiers=0 {}", mode, options));
        match = MatchController::FindLive();
    }
    // Writes the owners straight into the points, in the controller's own order, without any
    // capturing.
    void SetOwners(std::array<CharacterTeam, 3> owners) {
        for (size_t i = 0; i < owners.size(); ++i) Occupation().OccupyPoints()[i]->CurPointBelongTeam = owners[i];
    }
    // Dereferences what it finds, so it is for occupation battles only.
    OccupyModeController& Occupation() { return *world.Get<OccupyModeController>(Hidden::Include); }
    std::pair<int, int> Troops() const { return {match->CurBlueTeamTroops(), match->CurRedTeamTroops()}; }
    // Announces a death without killing a unit: the team's troops fall while its soldiers stay as
    // they are.
    static void ReportDeath(CharacterTeam team) { Dispatcher::TriggerEvent(EventCode::OnSoldierDead, team, 7); }
    static Vec3 PlayerPosition() { return GameHelper::PlayerGoRef->Position(); }

    Ref<MatchController> match;
};

// The parameter serves both as the mode word in the battle command and as the suffix of the test's
// name.
class EitherModeTest : public BattleModeTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Battle, EitherModeTest, testing::Values("occupy", "tdm"),
                         [](const auto& test) { return test.param; });

TEST_F(BattleModeTest, TheTeamWithFewerPointsBleeds) {
    struct Second {
        std::array<CharacterTeam, 3> owners;
        std::pair<int, int> troopsAfter;
    };
    // A lead of one point costs the other team one troop a second, a lead of three costs three.
    // When the points are level, the team that bled last goes on losing one: red falls from 9 to 8
    // in the third row, blue from 7 to 6 in the fifth. The first row costs nothing, as nobody has
    // bled yet. Red's last 2 stop at 0 rather than -1, and the final row changes nothing because
    // the match is over.
    const Second seconds[] = {
        {{White, White, White}, {10, 10}}, {{Blue, White, White}, {10, 9}}, {{Blue, Red, White}, {10, 8}},
        {{Red, Red, Red}, {7, 8}},         {{White, White, White}, {6, 8}}, {{Blue, Blue, Blue}, {6, 5}},
        {{Blue, Blue, Blue}, {6, 2}},      {{Blue, Blue, Blue}, {6, 0}},    {{Red, Red, Red}, {6, 0}},
    };
    Start("occupy", "troops=10");
    // Shifts the checks to half seconds of battle time, away from the whole ones.
    RunSeconds(0.5f);
    for (const Second& second : seconds) {
        SetOwners(second.owners);
        RunSeconds(1);
        EXPECT_EQ(Troops(), second.troopsAfter);
    }
    EXPECT_EQ(match->CurBlueTroopsTmp->text, "6");
    EXPECT_EQ(match->CurRedTroopsTmp->text, "0");
    EXPECT_EQ(match->Result()->ResultStr, BattleResultData::Victory);
}

TEST_F(BattleModeTest, AUnitsNextGoalIsAnotherPointThatItsTeamLacks) {
    Start("occupy");
    const OccupyModeController& mode = Occupation();
    const auto points = mode.OccupyPoints();
    const Ref<Node> atFirst = &points[0]->GetNode();
    SetOwners({Blue, Red, White});
    EXPECT_EQ(mode.GetClosestPointFromTarget(atFirst, Blue, nullptr), points[1]);
    // The third argument is the point to leave out; with points[1] gone, the unowned points[2] is
    // the nearest that blue lacks.
    EXPECT_EQ(mode.GetClosestPointFromTarget(atFirst, Blue, points[1]), points[2]);
    // The choice is random, so it is repeated; only points[1] is neither blue nor left out.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(mode.GetRandomCanOccupyPoint(Blue, points[2]), points[1]);
    SetOwners({Blue, Blue, Red});
    // The only point blue lacks is now the one left out, and a goal must still come back rather
    // than null.
    EXPECT_TRUE(mode.GetClosestPointFromTarget(atFirst, Blue, points[2]));
    EXPECT_TRUE(mode.GetRandomCanOccupyPoint(Blue, points[2]));
}

TEST_F(BattleModeTest, TheGuideHoldsTheFirstMatchBackAndIsNotShownAgain) {
    Play(
        "battle occupy Arena tanks=0 helis=0 soldiers=2 troops=9\nwait 1\nexpect shown GuideNodeGo\nexpect state "
        "timeScale < 0.01");
    // Reported while the guide holds the match back, this death must not count: red still has 9
    // troops afterwards.
    ReportDeath(Red);
    EXPECT_TRUE(AIMgr::Instance().AllAIDic.empty());
    Play("tap CloseBtn\nwait 0.1\nexpect state timeScale == 1\nexpect state troops.red == 9");
    // Two soldiers a team, less the place that the player takes.
    EXPECT_EQ(AIMgr::Instance().AllAIDic.size(), 3u);
    Play("battle occupy Arena tanks=0 helis=0\nexpect hidden GuideNodeGo\nexpect state troops.red == 1000");
}

TEST_F(BattleModeTest, ThePlayerDeploysOnlyWhereHisTeamHoldsTheGround) {
    Start("occupy");
    SetOwners({Blue, Red, Blue});
    // The home of the other team is refused with a toast that asks for the player's own base or a
    // captured point.
    Play("hurt 1000\nuntil shown StartDeployBtn 5\ntap RedHome/SelectBtn\nexpect toast 请选择所属队伍基地点或已占领点");
    // B belongs to red, so tapping it leaves the blue home selected; C is blue and takes the
    // selection.
    Play("tap B/SelectBtn\nexpect shown BlueHome/SelectMark\ntap C/SelectBtn\nexpect shown C/SelectMark");
    // Losing C while it is selected must send the selection back to the blue home.
    SetOwners({Blue, Red, White});
    Play("wait 0.1\nexpect shown BlueHome/SelectMark\nexpect hidden C/SelectMark\ntap A/SelectBtn\ntap StartDeployBtn");
    EXPECT_LT(Distance(PlayerPosition(), Vec3(-25, 0, 0)), 5.1f);
}

TEST_F(BattleModeTest, NobodyAppearsInsideAnObstacle) {
    Start("occupy", "soldiers=12");
    RunFrames(2);
    for (const Ref<CharacterBase>& unit : world.GetAll<CharacterBase>()) {
        // The larger of the two offsets is compared, which keeps units out of a square around the
        // boulder: 3.6 along one axis is enough, even with 0 along the other.
        const Vec3 fromBoulder = unit->GetNode().Position() - world.Find("Boulder")->Position();
        EXPECT_GT(std::max(std::abs(fromBoulder.x), std::abs(fromBoulder.z)), 3.5f) << unit->UID;
    }
}

TEST_F(BattleModeTest, ASoldierWhoReturnsFarFromTheMeshKeepsHisAgent) {
    Start("occupy", "soldiers=1");
    // Lifts the spawn areas 60 up, so that the soldier comes back far above the ground.
    for (const Ref<CircleSpawnerArea>& area : world.GetAll<CircleSpawnerArea>())
        area->GetNode().SetPosition({0, 60, 0});
    RunFrames(2);
    const Ref<CharacterBase> soldier = AIMgr::Instance().AllAIDic.begin()->second;
    soldier->BeHit(1000, PlayerUID, Blue, DamageType::Gun);
    RunSeconds(4.1f);
    ASSERT_FALSE(soldier->IsDead());
    EXPECT_GT(soldier->GetNode().Position().y, 50);
    EXPECT_TRUE(soldier->GetNode().Get<NavAgent>()->IsEnabled());
}

TEST_F(BattleModeTest, TheDeathCameraStaysOnThisSideOfAWall) {
    Start("tdm", "team=red");
    GameHelper::PlayerGoRef->SetPosition({30, 0, 31.3f});
    Play("wait 0.2\nhurt 1000\nwait 1");
    // The player died at z 31.3, so the camera may move less than 0.7 towards lower z.
    EXPECT_GT(world.Get<PlayerTPDeadModel>()->Cam->GetNode().Position().z, 30.6f);
}

TEST_P(EitherModeTest, TheTeamsFillUpAndTheDeadReturnUnderTheirIds) {
    Start(GetParam(), "soldiers=3 troops=50");
    RunFrames(2);
    AIMgr& ais = AIMgr::Instance();
    EXPECT_EQ(ais.GetTeamAliveSoldierAICount(Blue), 2) << "the player takes a place";
    EXPECT_EQ(ais.GetTeamAliveSoldierAICount(Red), 3);
    // Unit 5 is one of the red team, so its death costs red a troop, and it must come back at
    // red's end, below z -25.
    ais.GetAI(5)->BeHit(1000, PlayerUID, Blue, DamageType::Gun);
    EXPECT_EQ(Troops(), std::pair(50, 49));
    RunSeconds(4.1f);
    EXPECT_EQ(ais.AllAIDic.size(), 5u);
    EXPECT_EQ(ais.GetAI(5)->UID, 5);
    EXPECT_FALSE(ais.GetAI(5)->IsDead());
    EXPECT_LT(ais.GetAI(5)->GetNode().Position().z, -25);
}

TEST_P(EitherModeTest, TheLastDeathEndsTheMatchOnce) {
    Start(GetParam(), "soldiers=2 troops=2 team=red");
    const Ref<EndCounter> counter = world.Create("Counter").Add<EndCounter>();
    RunFrames(2);
    // A death of neither team costs no troops. The next two leave one troop on each side, and the
    // match goes on.
    ReportDeath(White);
    ReportDeath(Red);
    ReportDeath(Blue);
    EXPECT_TRUE(match->IsMatchRunning());
    // Red's second death ends the match, so the two reports after it must change neither the
    // troops nor the number of endings.
    ReportDeath(Red);
    ReportDeath(Blue);
    ReportDeath(Red);
    // Occupation's markers vanish with the end itself; the deathmatch leaves them be.
    EXPECT_EQ(match->OutScreenMarkRootCg->Alpha(), std::string_view(GetParam()) == "occupy" ? 0 : 1);
    RunFrames(1);
    EXPECT_EQ(counter->ends, 1);
    EXPECT_EQ(Troops(), std::pair(1, 0));
    EXPECT_EQ(match->Result()->ResultStr, BattleResultData::Defeat);
    for (const auto& [uid, unit] : AIMgr::Instance().AllAIDic) EXPECT_TRUE(unit->IsPaused);
}

TEST_P(EitherModeTest, ThePlayerReturnsOnceAfterTheCountdownAndNotAfterTheEnd) {
    Start(GetParam(), "troops=30");
    // Brackets the countdown: no button 3.8 seconds after the death, but one within the next half
    // second.
    Play("hurt 1000\nwait 3.8\nexpect hidden StartDeployBtn\nuntil shown StartDeployBtn 0.5\ntap StartDeployBtn");
    const Ref<Node> player = GameHelper::PlayerGoRef;
    // A second call for a player who is already back must not replace him.
    match->OnPlayerRelive();
    Play("wait 0.1\nexpect hidden StartDeployBtn\nexpect state player.hp == 100\nexpect state player.position.2 > 25");
    EXPECT_EQ(GameHelper::PlayerGoRef, player);
    EXPECT_FALSE(match->EvrCam->IsRunning());

    Play("hurt 1000\nuntil shown StartDeployBtn 5");
    // Ends the match while the player is waiting to deploy; the call after it must not bring him
    // back.
    match->OnMatchOver();
    match->OnPlayerRelive();
    RunFrames(1);
    EXPECT_FALSE(GameHelper::PlayerGoRef);
    EXPECT_EQ(match->Result()->DeadCount, 2);
}

TEST_P(EitherModeTest, NoDeployScreenFollowsADeathThatEndedTheMatch) {
    Start(GetParam(), "troops=1");
    // The player's own death takes the last troop. Five seconds outlast the countdown that would
    // otherwise bring up the button.
    Play("hurt 1000\nwait 5\nexpect hidden StartDeployBtn\nexpect state ended == true");
    EXPECT_FALSE(GameHelper::IsPlayerDeployCountdownActive);
    EXPECT_EQ(match->Result()->DeadCount, 1);
}

TEST_P(EitherModeTest, LeavingABattleLeavesNothingBehind) {
    Start(GetParam(), "soldiers=2");
    Play("wait 0.2\nhurt 1000");
    // Leaves in the middle of the countdown and with time slowed, so that both have to be reset by
    // the change of scene.
    Time().SetScale(0.001f);
    Play("scene Launcher\nexpect state timeScale == 1");
    EXPECT_FALSE(GameHelper::IsPlayerDeployCountdownActive);
    EXPECT_EQ(GameHelper::GameMode(), GameMode::None);
    EXPECT_TRUE(AIMgr::Instance().AllAIDic.empty());
}

TEST_P(EitherModeTest, AMapSaysWhatItLacksAndStillRuns) {
    SaveHelper::SetPlayerHasReadGuide();
    Play(fmt::format("battle {} BareArena tanks=0 helis=0 soldiers=2\nwait 2\nexpect state player.hp > 0", GetParam()));
    const std::vector<std::string> errors = log.TakeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr("no spawn")));
    EXPECT_THAT(errors, Contains(HasSubstr("NavMesh")));
    // The bound catches an error that is logged again every frame during the two seconds of play.
    EXPECT_LT(errors.size(), 10u);
}

}  // namespace
}  // namespace Dunvark
