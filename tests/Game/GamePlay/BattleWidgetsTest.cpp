/*
 * Checks the battle's screen widgets against the world they describe: waypoint and vehicle
 * markers, point cells, the deploy screen with its weapon picker, damage arrows and the editor's
 * aids. Tests with a battle start it through the fixture, then move nodes, send events or play
 * commands, let frames run and read the widgets back. Marker positions are divided by
 * Canvas::PixelsPerUnit to compare them in canvas units, where the middle of the screen is (960,
 * 540). The distance wording and the edge layout are tested as plain functions, without a battle.
 */
#include "Game/GamePlay/BattleWidgetsTest.h"

#include "Engine/Core/Clock.h"
#include "Engine/Input/InputState.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/GameMode/DeployPlayerEquip.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/WaypointMarkers/EdgeMarkerLayout.h"
#include "Game/WaypointMarkers/WaypointMarkerUI.h"
#include "Game/WaypointMarkers/WaypointSettings.h"
#include "Game/WaypointMarkers/WaypointTarget.h"

namespace Dunvark {

// The type is declared in a header that several tests share, so it is registered once, here.
REGISTER_COMPONENT(StandingUnit);

namespace {

using testing::ElementsAre;

// Names come in child order, which the tests compare. The path must exist, as the found node is
// used unchecked.
std::vector<std::string> ChildNames(std::string_view path) {
    std::vector<std::string> names;
    for (const Ref<Node> child : CurrentWorld().Find(path)->Children()) names.push_back(child->Name());
    return names;
}

TEST(WaypointSettingsTest, ScalesAndWordsADistance) {
    WaypointSettings settings;
    settings.EnableDistanceScaling = true;
    EXPECT_FLOAT_EQ(settings.ScaleAt(125), 0.75f);
    EXPECT_FLOAT_EQ(settings.ScaleAt(300), 0.5f);
    // The unit is chosen before rounding: 999.6 is still below a kilometre, so it rounds up to
    // "1000m" and does not turn into "1km".
    EXPECT_EQ(settings.FormatDistance(999.6f), "1000m");
    EXPECT_EQ(settings.FormatDistance(1000), "1km");
    settings.UnitSystem = WaypointSettings::DistanceUnitSystem::Imperial;
    // 100 m times 3.28 feet.
    EXPECT_EQ(settings.FormatDistance(100), "328ft");
}

TEST_F(BattleWidgetsTest, AMarkerSitsOnItsPointOrAtTheEdgeTowardsIt) {
    Start("occupy");
    const Ref<Camera> camera = GameHelper::OccupyModeOutScreenPointCam;
    const Ref<WaypointMarkerUI> marker = world.Find("Markers/B")->Get<WaypointMarkerUI>();
    // Takes a point in the camera's own space, with x to the right, y up and z ahead, moves the
    // waypoint there and returns the marker's position after one frame.
    const auto placeFor = [&](Vec3 fromCamera) {
        world.Find("PointB/Zone/Waypoint")->SetPosition(camera->GetNode().ToWorldPoint(fromCamera));
        RunFrames(1);
        return Rect::Of(marker->GetNode()).ScreenPosition() / Canvas::PixelsPerUnit();
    };
    // First the arrow above the marker, then the one below; 1 is shown and 0 hidden.
    const auto arrows = [&] { return std::pair(marker->upSideIconCg->Alpha(), marker->downSideIconCg->Alpha()); };

    EXPECT_LT(Distance(placeFor({0, 0, 30}), Vec2(960, 540)), 1);
    EXPECT_EQ(arrows(), std::pair(0.0f, 0.0f));
    Play("expect text Markers/B 30m");

    // On the right edge, moved along it until it clears the controls there.
    const Vec2 right = placeFor({50, 0, 1});
    EXPECT_NEAR(right.x, 1680, 1);
    // The controls' areas are in pixels, so the marker's box of 140 by 130 units is converted
    // before they are compared.
    const Vec2 footprint = Vec2(140, 130) * Canvas::PixelsPerUnit();
    const Vec2 rightPixels = right * Canvas::PixelsPerUnit();
    const Area markerBox{rightPixels - footprint * 0.5f, rightPixels + footprint * 0.5f};
    for (const Area& control : EdgeMarkerLayout::ControlsApartFrom(*world.Find("Markers"))) {
        EXPECT_TRUE(markerBox.Intersection(control).IsEmpty());
    }
    EXPECT_EQ(arrows(), std::pair(1.0f, 0.0f));
    // The same arrow serves the side edges: it has to lie to the right of the marker, whose centre
    // is at 1680.
    EXPECT_GT(Rect::Of(marker->upSideIconCg->GetNode()).ScreenPosition().x / Canvas::PixelsPerUnit(), 1720);

    EXPECT_LT(placeFor({0, 50, 1}).y, 1080 - 150) << "clear of the top bar";

    // A point behind the camera goes to the bottom edge, even though this one lies 7 above the
    // camera's axis.
    EXPECT_LT(Distance(placeFor({0, 7, -50}), Vec2(960, 210)), 1);
    EXPECT_EQ(arrows(), std::pair(0.0f, 1.0f));
}

TEST_F(BattleWidgetsTest, AVehicleMarkLeavesWhenThePlayerBoardsAndReturnsSoonAfterHeLeaves) {
    SaveHelper::SetPlayerHasReadGuide();
    Play("battle occupy CityCBD soldiers=0 tanks=1 helis=0\nwait 1");
    // Hidden nodes are included so that the mark is found whether or not it is showing.
    const Ref<Node> mark = world.Find("Markers/TankMark", Hidden::Include);
    Play("face TankPlayer\nwait 0.3");
    EXPECT_TRUE(mark->IsActiveSelf());
    // The player's own view gone, his camera still sees the tank.
    GameHelper::OccupyModeOutScreenPointCam->SetEnabled(false);
    RunFrames(1);
    EXPECT_TRUE(mark->IsActiveSelf());
    GameHelper::OccupyModeOutScreenPointCam->SetEnabled(true);

    Play("goto TankPlayer\nwait 0.3\ntap btnDriveVehicle\nwait 0.1");
    ASSERT_TRUE(GameHelper::IsPlayerDrivingVehicle());
    EXPECT_FALSE(mark->IsActiveSelf());
    // Leaves the vehicle by sending the button's event directly, with false for getting out.
    Dispatcher::TriggerEvent(EventCode::OnPlayerClickInOrOutVehicleBtn, false);
    Play("wait 0.05\nface TankPlayer");
    ASSERT_FALSE(GameHelper::IsPlayerDrivingVehicle());
    EXPECT_FALSE(mark->IsActiveSelf()) << "the marks choose their targets four times a second";
    // Longer than the quarter second between two choices of target, so one is sure to have
    // happened.
    RunSeconds(0.3f);
    EXPECT_TRUE(mark->IsActiveSelf());
}

TEST(EdgeMarkerLayoutTest, SlidesMarkersAlongTheEdgeOffControlsAndOneAnother) {
    // The bounds limit the markers' centres, not their boxes: a marker at x 1000 reaches to 1050.
    const Area bounds{{0, 0}, {1000, 500}};
    const Vec2 footprint{100, 100};
    const Area control{{950, 200}, {1050, 300}};
    const std::vector<Vec2> wanted{{1000, 250}, {1000, 250}, {500, 500}, {0, 100}};
    const std::vector<Vec2> placed = EdgeMarkerLayout::Spread(wanted, footprint, bounds, std::span(&control, 1));

    ASSERT_EQ(placed.size(), wanted.size());
    const auto box = [&](Vec2 at) { return Area{at - footprint * 0.5f, at + footprint * 0.5f}; };
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(box(placed[i]).Intersection(control).IsEmpty()) << i;
        for (size_t j = 0; j < i; ++j) EXPECT_TRUE(box(placed[i]).Intersection(box(placed[j])).IsEmpty()) << i << j;
    }
    // The first two slide along the right edge, just past the control, one to each side.
    EXPECT_FLOAT_EQ(placed[0].x, 1000);
    EXPECT_FLOAT_EQ(placed[1].x, 1000);
    // Half the control's height plus half the marker's makes 100, so the nearest free places are y
    // 150 and y 350; 13 is the slack allowed for the search.
    EXPECT_NEAR(std::abs(placed[0].y - 250), 100, 13);
    EXPECT_NEAR(std::abs(placed[1].y - 250), 100, 13);
    EXPECT_GT(std::abs(placed[0].y - placed[1].y), 150);
    // Those with room stay where they are wanted.
    EXPECT_EQ(placed[2], wanted[2]);
    EXPECT_EQ(placed[3], wanted[3]);
}

TEST_F(BattleWidgetsTest, MarkersAtTheEdgeDoNotPileUp) {
    Start("occupy");
    const Ref<Camera> camera = GameHelper::OccupyModeOutScreenPointCam;
    for (const std::string_view point : {"PointB", "PointC"}) {
        // Both points get the same place far to the right, so without spreading their markers
        // would coincide.
        world.Find(fmt::format("{}/Zone/Waypoint", point))->SetPosition(camera->GetNode().ToWorldPoint({50, 5, 1}));
    }
    RunFrames(1);
    const auto at = [&](std::string_view marker) {
        return Rect::Of(*world.Find(fmt::format("Markers/{}", marker))).ScreenPosition() / Canvas::PixelsPerUnit();
    };
    const Vec2 apart = glm::abs(at("B") - at("C"));
    // Boxes of 140 by 130 are clear of each other as soon as they are far enough apart along one
    // axis.
    EXPECT_TRUE(apart.x >= 140 || apart.y >= 130) << apart.x << ", " << apart.y;
}

TEST_F(BattleWidgetsTest, APointThatGetsItsMarkerAgainKeepsItsCells) {
    Start("occupy");
    const Ref<Node> deployCell = world.Find("DeployPlayerCellParent/A");
    // At 5000 the markers are taken away, and at 8 they come back. The cells in the top bar and on
    // the deploy screen must be neither doubled nor rebuilt meanwhile.
    for (const float height : {5000.0f, 8.0f}) {
        for (const Ref<WaypointTarget> target : world.GetAll<WaypointTarget>()) {
            target->GetNode().SetLocalPosition({0, height, 0});
        }
        RunFrames(2);
        EXPECT_EQ(world.GetAll<WaypointMarkerUI>().size(), height > 1000 ? 0u : 3u);
    }
    EXPECT_THAT(ChildNames("TopPointParent"), ElementsAre("A", "B", "C"));
    EXPECT_EQ(ChildNames("DeployPlayerCellParent").size(), 3u);
    EXPECT_EQ(world.Find("DeployPlayerCellParent/A"), deployCell);
    Play("expect text Markers/A A\nexpect text Markers/C C");
}

TEST_F(BattleWidgetsTest, TheGuideAndTheDeployScreenFreeTheMouse) {
    // The guide has not been marked as read, so it opens first and must leave the mouse free.
    Play("battle occupy Arena tanks=0 helis=0 soldiers=0\nmouse 1 0\nwait 0.2");
    EXPECT_FALSE(Input().IsMouseCaptured());
    Play("tap CloseBtn\nmouse 1 0\nwait 0.2");
    EXPECT_TRUE(Input().IsMouseCaptured());
    Play("hurt 1000\nuntil shown StartDeployBtn\nmouse 1 0\nwait 0.2");
    EXPECT_FALSE(Input().IsMouseCaptured());
    // The deploy screen is still up here, and the pause button has to be within reach of the free
    // mouse.
    Play("tap btnPause");
}

TEST_F(BattleWidgetsTest, ThePickerEquipsOwnedWeaponsOnly) {
    Start("tdm");
    Play("expect hidden CurPlayerOcuppyCg\nhurt 1000\nuntil shown StartDeployBtn\nexpect hidden BlueHome");
    EXPECT_TRUE(ChildNames("TopPointParent").empty());
    EXPECT_FALSE(world.Find("RangeVfxWhite"));

    const std::vector<std::string> weapons = ChildNames("WeaponCellsParent");
    // Owned weapons must all come before the locked ones, whatever the order within each group.
    EXPECT_TRUE(std::ranges::is_partitioned(weapons, SaveHelper::IsUnlockedWeapon));
    // Tapping AK105 must not take the selection from SAF. The second slot then shows its own
    // weapon, the state button folds the picker away, and the player has to appear with the SAF
    // chosen at the start.
    Play(R"(tap SAF/ChooseBtn
            tap AK105/ChooseBtn
            expect shown SAF/SelectMark
            expect hidden M4/SelectMark
            tap ChangeWeapon2Btn
            expect shown Glock/SelectMark
            tap WeaponVehicleStateBtn
            expect hidden ChangeWeapon2Btn
            expect text ShowHideLabel 显示
            tap StartDeployBtn
            wait 1.5
            expect state player.weapon == SAF)");
}

TEST_F(BattleWidgetsTest, APickerWhoseTemplateLacksWidgetsStillListsTheWeapons) {
    Start("tdm");
    const Ref<DeployPlayerEquip> picker = world.Get<DeployPlayerEquip>(Hidden::Include);
    // The parts are removed from the template before the death opens the deploy screen, so the
    // cells made from it lack them too.
    for (const char* part : {"Name", "Locked", "ChooseBtn", "SelectMark"}) {
        picker->RectWeaponCell->GetNode().Find(part)->Destroy();
    }
    for (Ref<Button> slot : {picker->ChangeWeapon1Btn, picker->ChangeWeapon2Btn})
        slot->GetNode().Find("SelectMark")->Destroy();
    picker->ChangeWeapon1Btn->GetNode().Find("Icon")->Destroy();
    Play("wait 0.1\nhurt 1000\nuntil shown StartDeployBtn\ntap ChangeWeapon2Btn\ntap ChangeWeapon1Btn");
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    // The last tap was on the first slot, so the list must hold one cell for each main weapon in
    // the shop.
    EXPECT_EQ(ChildNames("WeaponCellsParent").size(),
              DeployPlayerEquip::GetCurWeaponShopItemCfgList(WeaponIndexType::MainWeapon).size());
    // Hiding the picker has to cope with a missing root as well.
    picker->WeaponAndVehicleSelectRootCg = nullptr;
    EXPECT_NO_THROW(picker->SetCg(false));
}

TEST_F(BattleWidgetsTest, DamageArrowsPointAtTheAttackerForASecond) {
    Start("tdm");
    const Ref<Node> player = GameHelper::PlayerGoRef;
    const Ref<Camera> camera = GameHelper::OccupyModeOutScreenPointCam;
    const Ref<Node> arrows = world.Find("rectDamageIndicatorParent");
    const auto hitBy = [&](int uid) { Dispatcher::TriggerEvent(EventCode::OnPlayerBeHit, player, uid, camera); };
    // Damage that the player does to himself has no direction to show.
    hitBy(SelfKillUID);
    EXPECT_EQ(arrows->ChildCount(), 0);

    const Ref<CharacterBase> enemy = AddUnit(CharacterTeam::Red, Vec3(0));
    for (const Vec2 side : {Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        // Places the enemy nine units to the player's right, behind him or ahead of him. The
        // height of 4.5 must not affect the arrow.
        enemy->GetNode().SetPosition(player->ToWorldPoint(Vec3(side.x, 0.5f, side.y) * 9.0f));
        for (int i = 0; i < 6; ++i) hitBy(enemy->UID);
        RunFrames(1);
        // Six hits from one enemy show five arrows, the most allowed at once.
        ASSERT_EQ(arrows->ChildCount(), 5);
        const Rect& arrow = Rect::Of(arrows->Child(0));
        // The arrow sits 215 from the centre on the attacker's side, with ahead as up: an enemy to
        // the right gives (215, 0). Its tip has to point the same way.
        EXPECT_LT(Distance(arrow.Position(), side * 215.0f), 1);
        EXPECT_LT(Angle(arrow.LocalToScreen({0, 1}) - arrow.ScreenPosition(), side), 1);
        RunSeconds(1.1f);
        EXPECT_EQ(arrows->ChildCount(), 0);
    }
    // Arrows are put away and used again: three rounds of five leave five in the cache, not
    // fifteen.
    EXPECT_EQ(world.Find("rectDamageIndicatorCache")->ChildCount(), 5);
}

class EditorAidsTest : public BattleWidgetsTest, public testing::WithParamInterface<bool> {
protected:
    // The option must be set before the engine starts, so it goes through the base constructor.
    // Options and GetParam are static and can be called before this object is complete.
    EditorAidsTest() : BattleWidgetsTest(Options()) {}

    static EngineOptions Options() {
        EngineOptions options;
        options.editor = GetParam();
        return options;
    }
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorAidsTest, testing::Bool());

TEST_P(EditorAidsTest, ExistOnlyWithTheOption) {
    const bool editor = GetParam();
    Start("occupy");
    const int gold = SaveHelper::GetPlayerGold();
    Play("key F5 down\nkey F3 down\nkey K down");
    // Between them the three keys add gold, slow time and start the deploy countdown, but only
    // with the option on. The outline of the spawn area depends on it too.
    EXPECT_EQ(SaveHelper::GetPlayerGold() - gold, editor ? 1000 : 0);
    EXPECT_EQ(Time().Scale() < 1, editor);
    EXPECT_EQ(GameHelper::IsPlayerDeployCountdownActive, editor);
    EXPECT_EQ(static_cast<bool>(world.Find("PointA/SpawnArea")->GetInChildren<Line>()), editor);
}

}  // namespace
}  // namespace Dunvark
