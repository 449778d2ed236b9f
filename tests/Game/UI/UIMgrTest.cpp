/*
 * Tests the UI manager by itself, with tiny screens written as assets by each test: the order of
 * open, show and hide, pop-ups, toasts, field binding and the camera stack. The recording screens
 * append their calls to one shared string, so the order across several screens can be compared in
 * a single check. A screen has to be defined before it is opened by name.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/BindTool.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;

// Shared by all recording screens; each entry starts with a space, and so do the expected strings.
std::string calls;

class RecordingScreen : public UIBase {
public:
    void OnOpen(const std::any&) override { calls += " open " + GetNode().Name(); }
    void OnShow() override { calls += " show " + GetNode().Name(); }
    void OnHide() override { calls += " hide " + GetNode().Name(); }
};
REGISTER_COMPONENT(RecordingScreen);

// Records like its base and differs only in not filling the screen, which decides whether it takes
// part in hiding.
class RecordingWindow : public RecordingScreen {
public:
    bool IsFullScreenUI() const override { return false; }
};
REGISTER_COMPONENT(RecordingWindow);

class UIMgrTest : public EngineTest {
protected:
    // The string outlives a test, so each one starts by emptying it.
    UIMgrTest() { calls.clear(); }

    void Define(std::string_view name, std::string_view component) {
        // In the format string doubled braces stand for single ones, so the component text ends up
        // inside {"components": {...}}.
        WriteAsset(fmt::format("RuntimeLoad/Prefab/UI/{}.template.json", name),
                   fmt::format(R"({{"components": {{{}}}}})", component));
    }

    UIMgr& ui = UIMgr::Instance();
};

TEST_F(UIMgrTest, AFullScreenHidesOnlyAFullScreenDirectlyBeneathIt) {
    Define("A", R"("RecordingScreen": {})");
    Define("B", R"("RecordingScreen": {})");
    Define("Window", R"("RecordingWindow": {})");
    ui.OpenUI("A");
    ui.OpenUI("B");
    EXPECT_FALSE(ui.GetUI("A")->IsActive());
    ui.CloseUI("B");
    ui.OpenUI("A");
    // Compares the calls so far and empties the record, so the second half is judged by itself. A
    // covered screen is hidden before the new one opens.
    EXPECT_EQ(std::exchange(calls, ""), " open A hide A open B show A hide A");
    ui.OpenUI("Window");
    ui.OpenUI("B");
    // The window lies between A and B. It is not full screen, and A is not directly beneath, so B
    // hides neither.
    EXPECT_EQ(calls, " open Window open B");
    EXPECT_TRUE(ui.GetUI("A")->IsActive());
}

TEST_F(UIMgrTest, TheLatestPopUpClosesFirst) {
    Define("Window", R"("RecordingWindow": {})");
    ui.OpenPopWindow("Window");
    // Taken while there is just one window, so it surely refers to the older of the two.
    const Ref<Node> first = world.Find("Window");
    ui.OpenPopWindow("Window");
    ui.CloseUI("Window");
    // Closing a name that is not open must do nothing.
    ui.CloseUI("Nothing");
    RunFrames(1);
    EXPECT_THAT(world.FindAll("Window"), ElementsAre(first));
}

TEST_F(UIMgrTest, ToastsStackLeaveInRealTimeAndAreReused) {
    // With game time stopped, a toast that counted scaled time would never leave.
    Time().SetScale(0);
    for (int round = 0; round < 2; ++round) {
        for (const char* text : {"one", "two", "three"}) ui.Toast(text);
        RunSeconds(2.2f);
        std::vector<Vec2> places;
        for (const Ref<Node> toast : world.FindAll("OffsetText")) places.push_back(toast->Get<Rect>()->Position());
        // Toasts stand 55 apart: 350, 405 and 460.
        EXPECT_THAT(places, ElementsAre(Vec2(0, 460), Vec2(0, 405), Vec2(0, 350)));
        RunSeconds(0.7f);
        EXPECT_FALSE(world.Find("OffsetText"));
    }
    // Six toasts were shown in two rounds, yet only three nodes exist, so the second round took
    // over those of the first.
    EXPECT_EQ(ui.TipsRoot()->ChildCount(), 3);
}

TEST_F(UIMgrTest, BindingFillsFieldsInOrderAndLogsMistakes) {
    Define("A", R"("RecordingScreen": {}, "Text": {}, "BindTool": {"m_BindComs": [".:Text", ".:Text", ".:Text"]})");
    ui.OpenUI("A");
    Ref<Text> label, beyond;
    Ref<Node> node;
    Ref<Button> button;
    // Targets take the entries by position. The first two fit, the third entry is a Text and not a
    // Button, and the fourth target has no entry; the last two stay empty and log one error each,
    // in that order.
    BindTool::Bind(*ui.GetUI("A"), label, node, button, beyond);
    EXPECT_TRUE(label && node && !button && !beyond);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("类型无效", "索引无效"));
}

TEST_F(UIMgrTest, TheUICameraJoinsAStackOnce) {
    const Ref<Camera> camera = world.Create("Camera").Add<Camera>();
    // Puts an empty entry on the stack first. The result must hold the UI camera alone, so the
    // empty entry is dropped and the second call adds nothing.
    camera->stack.emplace_back();
    for (int i = 0; i < 2; ++i) GameHelper::AddUICamToCurMainRenderCam(camera);
    EXPECT_THAT(camera->stack, ElementsAre(world.Find("UICamera")->Get<Camera>()));
}

}  // namespace
}  // namespace Dunvark
