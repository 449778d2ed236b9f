/*
 * Checks how a capture point changes hands, what the player earns by it and where units are sent
 * within it. The fixture starts an occupation battle and keeps point B and the player's HUD. Tests
 * put the player or standing units on the point, let time run and compare progress, owner, bars
 * and score.
 */
#include "Engine/Widgets/Image.h"
#include "Game/GamePlay/BattleWidgetsTest.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

using enum CharacterTeam;

class CapturePointTest : public BattleWidgetsTest {
protected:
    CapturePointTest() {
        Start("occupy");
        point = world.Find("PointB/Zone")->Get<OccupyPoint>();
        hud = UIMgr::Instance().GetUIBase<InputControllerUI>();
    }

    float Fill(std::string_view path) const { return world.Find(path, Hidden::Include)->Get<Image>()->FillAmount(); }

    Ref<OccupyPoint> point;
    Ref<InputControllerUI> hud;
};

TEST_F(CapturePointTest, ThePlayerDrainsAnEnemyPointThenFillsItAndIsPaid) {
    point->CurPointBelongTeam = Red;
    point->redTeamProgressValue = 1;
    // At 0.3 a second, 2.5 seconds drain the red bar from 1 to 0.25. The point stays red until the
    // bar is empty.
    point->progressBaseSpeed = 0.3f;
    Play("goto PointB\nwait 2.5\nexpect shown CurPlayerOcuppyCg");
    EXPECT_EQ(point->CurPointBelongTeam, Red);
    EXPECT_NEAR(Fill("TopPointParent/B/Bg/Red"), 0.25f, 0.05f);
    EXPECT_EQ(hud->PlayerTotalScore(), 20);

    // The bar ran out after about 3.3 seconds, so at 4.5 the point belongs to nobody.
    RunSeconds(2);
    EXPECT_EQ(point->CurPointBelongTeam, White);
    EXPECT_TRUE(world.Find("PointB/Zone/RangeVfxWhite"));

    RunSeconds(5);
    EXPECT_EQ(point->CurPointBelongTeam, Blue);
    EXPECT_TRUE(world.Find("PointB/Zone/RangeVfxBlue"));
    EXPECT_FALSE(world.Find("PointB/Zone/RangeVfxWhite"));
    for (const char* bar : {"Markers/B/Bg/Blue", "TopPointParent/B/Bg/Blue", "DeployPlayerCellParent/B/Bg/Blue"}) {
        EXPECT_EQ(Fill(bar), 1) << bar;
    }
    // Draining and filling take 2 / 0.3, about 6.7 seconds. That makes six full seconds at 10
    // each, and the capture adds 250.
    EXPECT_EQ(hud->PlayerTotalScore(), 6 * 10 + 250);
    EXPECT_EQ(hud->PlayerOccupyPointCount(), 1);

    Play("goto Wall\nwait 0.2\nexpect hidden CurPlayerOcuppyCg");
    EXPECT_EQ(point->blueTeamCharacterCount, 0);
}

TEST_F(CapturePointTest, OnlyTheLeadOfTheLivingMovesIt) {
    const auto gainInASecond = [&] {
        const float before = point->redTeamProgressValue;
        RunSeconds(1);
        return point->redTeamProgressValue - before;
    };
    Play("goto PointB");
    const Ref<CharacterBase> first = AddUnit(Red, {4, 0, 4});
    RunSeconds(0.2f);
    // Clears what the player may have gained before the red unit was counted, as red would have to
    // drain that first.
    point->blueTeamProgressValue = 0;
    EXPECT_EQ(gainInASecond(), 0);

    AddUnit(Red, {-4, 0, 4});
    AddUnit(Red, {4, 0, -4});
    RunSeconds(0.2f);
    // Three against one is a lead of two, at 0.02 a second for each.
    EXPECT_NEAR(gainInASecond(), 0.04f, 0.001f);

    // The body stays on the point, but the dead no longer count, so the lead falls to one.
    first->SetCurHp(0);
    RunSeconds(1.1f);
    EXPECT_NEAR(gainInASecond(), 0.02f, 0.001f);
    // Standing on the point earns nothing while the other team leads there.
    EXPECT_EQ(hud->PlayerTotalScore(), 0);

    Play("hurt 1000\nwait 1.1");
    EXPECT_FALSE(point->IsPlayerInPoint());
    // With the player dead, the two living red units are unopposed.
    EXPECT_NEAR(gainInASecond(), 0.04f, 0.001f);
}

TEST_F(CapturePointTest, AUnitArrivesAtEveryDestinationButNotAtTheRim) {
    // At 5.5 from the middle the unit is too far out to count as arrived.
    const Ref<CharacterBase> unit = AddUnit(Red, {5.5f, 0, 0});
    EXPECT_FALSE(point->IsCharacterInPointInnerRange(unit));
    for (int i = 0; i < 50; ++i) {
        unit->GetNode().SetPosition(point->GetRandomPosInPointRange());
        EXPECT_TRUE(point->IsCharacterInPointInnerRange(unit));
        EXPECT_EQ(unit->GetNode().Position().y, 0);
    }
}

TEST_F(CapturePointTest, DestinationsWithoutABoxAreDrawnTowardTheMiddle) {
    // Without the box, the point has to fall back on another way of choosing destinations.
    point->GetNode().Get<BoxShape>()->Destroy();
    RunFrames(1);
    const Vec3 middle = world.Find("PointB/MidPoint")->Position();
    float farthest = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 destination = point->GetRandomPosInPointRange();
        EXPECT_EQ(destination.y, middle.y);
        farthest = std::max(farthest, Length(Flat(destination - middle)));
    }
    // Within the 8 m disc, pulled to 28% or 55% of the way out.
    EXPECT_LE(farthest, 8 * 0.55f + 0.01f);
    // Above 2.24 m, so at least one of the 200 draws came from the wider of the two rings.
    EXPECT_GT(farthest, 8 * 0.28f);
}

}  // namespace
}  // namespace Dunvark
