/*
 * Checks the harness's script language by running short scripts against the Workbench scene. Play
 * passes each script to the interpreter, which works the engine through the driver; the tests then
 * look at the engine's input, clock and widgets, or at `clicks`. A line that fails throws a
 * Failure, and its text is checked as closely as the effects, since it is what a script's writer
 * gets to see.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Harness/Failure.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class InterpreterTest : public GameTest {
protected:
    // The scene has to be loaded before its button can be found. The count shows that a touch
    // really reached the button and was not merely sent.
    InterpreterTest() {
        Play("scene Workbench");
        world.Find("btnGo")->Get<Button>()->onClick.Connect(world.Find("Bench"), [this] { ++clicks; });
    }

    float SliderValue() const { return world.Get<Slider>()->GetValue(); }

    int clicks = 0;
};

TEST_F(InterpreterTest, WorksWidgetsWithRealFingers) {
    // The tap and the hold make one click each. The unquoted # starts a comment, while the one
    // inside quotes belongs to the expected text.
    Play("tap Bench/btnGo  # a comment\nhold btnGo 0.5\nexpect text btnGo \"出发 #1\"\nexpect hidden btnOff");
    EXPECT_EQ(clicks, 2);

    // `press` leaves its finger down while `slide` uses and lifts another, so one finger remains.
    Play("press btnGo\nslide sldCount 31");
    EXPECT_EQ(SliderValue(), 31);
    EXPECT_EQ(Input().FingerCount(), 1);
    // Letting go outside the button must not click, so the count stays at 2.
    Play("drag btnGo 0 -200\nrelease btnGo");
    EXPECT_EQ(clicks, 2) << "the finger left the button";
    EXPECT_EQ(Input().FingerCount(), 0);
}

TEST_F(InterpreterTest, TakesUpTheMouseAfterATouch) {
    // The tap puts the input into touch mode, and the mouse command has to take it out again.
    Play("tap btnGo\nmouse 30 -4");
    EXPECT_FALSE(Input().IsTouchScreenInUse());
    EXPECT_EQ(Input().MouseDelta(), Vec2(30, -4));
    // A key's name may contain a space; the last word gives the direction. Button 3 is the right
    // mouse button.
    Play("key Left Shift down\nbutton 3 down\nkey W down\nkey W up");
    EXPECT_TRUE(Input().IsHeld(Key::LeftShift) && Input().IsHeld(Key::MouseRight) && !Input().IsHeld(Key::W));
}

TEST_F(InterpreterTest, SeesAToastFromItsFirstMomentToItsLast) {
    UIMgr::Instance().ShowMsg("金币不足", "#FFFFFF", 350, 0.3f);
    // Part of the message is enough, and no frame has to pass before the toast can be seen.
    Play("expect toast 不足");
    // A mismatch quotes the toast that is showing, while a toast that has run out gives a
    // different message.
    EXPECT_THAT([&] { Play("expect toast 钻石"); }, ThrowsMessage<Failure>(HasSubstr("read \"金币不足\"")));
    EXPECT_THAT([&] { Play("wait 10\nexpect toast 不足"); }, ThrowsMessage<Failure>(HasSubstr("there is no toast")));
}

TEST_F(InterpreterTest, WaitsInUnscaledTime) {
    SetFrameRate(30);
    // With the scale at 0 game time stands still, so a wait counted in it would not end. Two
    // seconds at 30 frames each make 60 frames, and the `until`, true at once, adds none.
    Time().SetScale(0);
    const uint64_t before = Time().FrameCount();
    Play("wait 2\nuntil state timeScale == 0");
    EXPECT_EQ(Time().FrameCount() - before, 60);
}

TEST_F(InterpreterTest, ComparesTheStateAndItsChanges) {
    // Keeps the present value; `expect change` compares the difference from it, here 250, whatever
    // the gold was before.
    Play("mark save.Gold");
    EXPECT_TRUE(std::filesystem::is_empty(dataDir.Path())) << "reading the state stores nothing";
    SaveHelper::ChangePlayerData([](PlayerSaveData& data) {
        data.Gold += 250;
        data.UnlockedWeaponList = {"M4", "Glock"};
    });
    // List entries count from 0, so .1 is Glock, the second of two, and .size is 2.
    Play(R"(expect change save.Gold == 250
            expect state save.Gold >= 250
            expect state save.UnlockedWeaponList.1 == Glock
            expect state save.UnlockedWeaponList.size < 3
            expect state save.UnlockedWeaponList has M4
            expect state save.UnlockedWeaponList lacks MK14
            expect state quitRequested != true)");
    // 250 is not more than 250, so this fails, and the message gives the difference and not the
    // total.
    EXPECT_THAT([&] { Play("expect change save.Gold > 250"); },
                ThrowsMessage<Failure>(HasSubstr("the change in save.Gold is 250")));
}

TEST_F(InterpreterTest, AFailureNamesTheLineAndWhatWasFound) {
    // A script whose only line includes itself, for the last case; it must be refused instead of
    // recursing without end.
    WriteAsset("Loop.play", "include Loop.play");
    const std::pair<std::string, std::string> cases[] = {
        {"tap btnNone", "there is no btnNone in scene Workbench"},
        {"tap btnOff", "Bench/btnOff is hidden"},
        {"tap btnAway", "Bench/btnAway is off screen"},
        {"tap btnUnder", "lands on Bench/Lid"},
        {"release btnGo", "no finger is on btnGo"},
        {"slide sldCount 201", "runs from 0 to 200"},
        {"expect hidden btnGo", "Bench/btnGo is shown"},
        {"expect text btnGo 出发", "reads \"出发 #1\""},
        {"until scene Menu 0.5", "after 0.5 s, the scene is Workbench"},
        {"expect state timeScale < 1", "timeScale is 1"},
        {"expect state save.Silver == 1", "there is no Silver in {"},
        {"until state timeScale = 1", "= is no operator"},
        {"expect change errors == 0", "errors has no mark"},
        {"wait soon", "soon is no number"},
        {"wait -1", "no length of time"},
        {"key Banana down", "Banana is no key"},
        {"drag btnGo 1", "usage: drag WIDGET DX DY"},
        {"dance", "unknown command"},
        {"include Nowhere.play", "cannot read"},
        {"include " + (assetDir.Path() / "Loop.play").string(), "Loop.play includes itself"},
    };
    for (const auto& [line, finding] : cases) {
        const std::string script = "# first\n\n" + line + "\ntap btnGo";
        EXPECT_THAT([&] { Play(script); },
                    ThrowsMessage<Failure>(testing::AllOf(HasSubstr("line 3: " + line), HasSubstr(finding))));
    }
    // Still 0 after all cases: no script went on past its failure, and the tap on the covered
    // button did not reach btnGo.
    EXPECT_EQ(clicks, 0);
}

TEST_F(InterpreterTest, ANewSceneStartsBeforeTheNextLine) {
    // The menu resets the battle setup as it opens, so it must not open over the next battle's.
    SaveHelper::SetPlayerHasReadGuide();
    // The menu's reset has to be over before `battle` writes its setup, or the 20 troops would be
    // lost.
    Play("scene Menu\nbattle tdm Arena troops=20 soldiers=0\nexpect state troops.blue == 20");
}

TEST_F(InterpreterTest, ABattleKeepsItsSetupWhenTheMenuHasOnlyJustLoaded) {
    // `until scene` returns in the frame that makes the menu, which opens, and resets the setup, in the next.
    Play("scene Launcher\nuntil scene Menu 5\nbattle tdm Arena troops=20 soldiers=0\nwait 1");
    // The wait in the script above gives a late menu opening the time to do its damage before the
    // troops are checked.
    Play("expect state troops.blue == 20\nexpect hidden GuideNodeGo");
}

TEST_F(InterpreterTest, CountsTheErrorsSinceItsDriverBegan) {
    Log::Error("an error of an earlier run in this process");
    // Made after the error, so its count begins at 0, while the fixture's driver was there before
    // and counts 1.
    Driver next(engine);
    std::istringstream script("expect state errors == 0");
    Interpreter(next, printed).Run(script, "script");
    Play("expect state errors == 1");
    // Takes the expected error out of the log and makes sure it was the only one.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

TEST_F(InterpreterTest, TheMonkeyFindsWidgetsAndLetsGoOfEverything) {
    Play("monkey 20");
    EXPECT_GT(clicks, 15);
    // 97 is where the slider stands before the monkey gets to it.
    EXPECT_NE(SliderValue(), 97);
    EXPECT_EQ(Input().FingerCount(), 0);
    // Goes through all the keys, as the random input may have pressed whichever it liked.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) EXPECT_FALSE(Input().IsHeld(Key(key))) << key;
}

}  // namespace
}  // namespace Dunvark
