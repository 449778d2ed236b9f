/*
 * Checks how input sent between frames appears to game code once a frame has run. Key presses show
 * up as a held state and as edges that last one frame, and touches as a list of events for that
 * frame. Moves are merged for each finger, and a loss of focus ends whatever is still down.
 */
#include "Engine/Input/InputState.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using enum TouchPhase;
using testing::ElementsAre;
using testing::FieldsAre;
using InputStateTest = EngineTest;

std::vector<TouchEvent> Touches() { return {Input().Touches().begin(), Input().Touches().end()}; }

TEST_F(InputStateTest, KeysHaveEdgesAndDriveTheAxes) {
    Input().SendKey(KeyFromName("D").value(), true);
    RunFrames(1);
    EXPECT_TRUE(Input().WasPressed(Key::D));
    EXPECT_EQ(Input().RawAxis("Horizontal"), 1);
    // The raw axis jumps to 1 at once, while the smoothed one has only begun to rise and needs
    // time to reach 1.
    EXPECT_LT(Input().Axis("Horizontal"), 0.2f);

    RunSeconds(1);
    EXPECT_FALSE(Input().WasPressed(Key::D));
    EXPECT_EQ(Input().Axis("Horizontal"), 1);
    EXPECT_THROW(Input().Axis("Sideways"), std::invalid_argument);
}

TEST(KeyTest, NamesMatchTheEnum) {
    const std::pair<const char*, Key> keys[] = {
        {"Z", Key::Z},   {"0", Key::Digit0},           {"Space", Key::Space},   {"F12", Key::F12},
        {"Up", Key::Up}, {"Right Alt", Key::RightAlt}, {"Escape", Key::Escape}, {"Mouse Right", Key::MouseRight}};
    for (const auto& [name, key] : keys) {
        EXPECT_EQ(KeyFromName(name), key) << name;
        EXPECT_EQ(KeyName(key), name);
    }
    EXPECT_FALSE(KeyFromName("Any"));
}

TEST_F(InputStateTest, MovesAreSummedPerFingerAndAQuickTapArrivesWhole) {
    // The two moves of finger 1 become one, from (10, 10) to (15, 11), with a delta of (5, 1). Its
    // events come before those of finger 2 although they were sent mixed. Finger 3 was never down,
    // so its Up is dropped.
    Input().SendTouch(1, Down, {10, 10});
    Input().SendTouch(1, Move, {12, 10});
    Input().SendTouch(2, Down, {50, 50});
    Input().SendTouch(1, Move, {15, 11});
    Input().SendTouch(2, Up, {50, 50});
    Input().SendTouch(3, Up, {0, 0});
    RunFrames(1);
    EXPECT_THAT(Touches(),
                ElementsAre(FieldsAre(1, Down, Vec2(10), Vec2(0)), FieldsAre(1, Move, Vec2(15, 11), Vec2(5, 1)),
                            FieldsAre(2, Down, Vec2(50), Vec2(0)), FieldsAre(2, Up, Vec2(50), Vec2(0))));
}

TEST_F(InputStateTest, LosingFocusLiftsEveryFingerAndKey) {
    Input().SendTouch(1, Down, {10, 10});
    Input().SendKey(Key::MouseLeft, true);
    Input().SendKey(Key::W, true);
    RunFrames(1);
    // The left mouse button counts as a finger, the W key does not.
    EXPECT_EQ(Input().FingerCount(), 2);

    Input().SendFocus(false);
    RunFrames(1);
    // The fingers end in Cancel and not in Up, so that widgets can tell this from a tap. The key
    // still gets its release edge.
    EXPECT_THAT(Touches(),
                testing::AllOf(testing::SizeIs(2), testing::Each(testing::Field(&TouchEvent::phase, Cancel))));
    EXPECT_TRUE(Input().WasReleased(Key::W));
    EXPECT_FALSE(Input().IsHeld(Key::W));
}

}  // namespace
}  // namespace Dunvark
