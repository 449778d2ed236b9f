/*
 * Drives several fingers over a stick, a pad and a button on that pad, and logs which widget hears
 * which event of which finger. A press belongs to the widget it began on until it is released, and
 * events that a widget has no use for go up to its parent. The remaining tests break presses off
 * midway and upset a signal's listeners while it is calling them.
 */
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/PointerTrigger.h"
#include "WidgetTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

struct PointerInbox : Component {
    void OnMessage(const Message& message) override {
        // Keeps the latest message, so a later drag overwrites an earlier one.
        heard = fmt::format("{} {}", message.name, message.Argument<PointerEvent>().delta.x);
    }

    std::string heard;
};
REGISTER_COMPONENT(PointerInbox);

class PointerTest : public WidgetTest {
protected:
    PointerTest() {
        // Fire has no TouchArea of its own: presses land on its Icon and have to climb to the
        // button.
        Show(R"({"name": "Stick", "components": {"Rect": {"anchor": "BottomLeft", "size": 300}, "TouchArea": {}}},
            {"name": "Pad", "components": {"Rect": {"anchor": "StretchRight", "size": [900, 0]}, "TouchArea": {},
                 "PointerInbox": {},
                 "PointerTrigger": {"bindings": [{"on": "BeginDrag", "target": ":PointerInbox", "message": "Begin"}]}},
             "children": [{"name": "Fire", "components": {"Rect": {"size": 200}, "Button": {}},
                           "children": [{"name": "Icon", "components": {"TouchArea": {}}}]}]})");
    }

    void Record(const std::string& name, std::initializer_list<PointerAction> actions) {
        for (const PointerAction action : actions) {
            // Pad has a trigger from the JSON already, hence GetOrAdd. Name and action are copied
            // because the listener outlives this call.
            NodeAt(name).GetOrAdd<PointerTrigger>()->On(action).Connect(NoOwner, [=, this](const PointerEvent& event) {
                heard.push_back(fmt::format("{} {} {}", name, EnumName(action), event.pointerId));
            });
        }
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, ThreeFingersKeepToTheirOwnWidgets) {
    Record("Stick", {PointerAction::Drag, PointerAction::Up, PointerAction::Click, PointerAction::Exit});
    Record("Pad", {PointerAction::Down, PointerAction::Drag});
    Record("Fire", {PointerAction::Down, PointerAction::Up, PointerAction::Click});
    const Vec2 fire = Middle("Fire");
    Input().SendTouch(1, Down, {100, 100});
    Input().SendTouch(2, Down, {1100, 900});
    Touch(Down, fire, 3);
    // While held, the button's graphic is tinted darker.
    EXPECT_LT(Widgets().PlaceGraphics().back().tint.r, 1);
    Input().SendTouch(1, Move, {101, 100});
    Input().SendTouch(2, Move, {1100, 800});
    // Fire doesn't listen for drags, so this one goes up to Pad. The finger stays within Fire's
    // half size of 100, which lets the later release count as a click.
    Touch(Move, fire + Vec2(60, 0), 3);
    // Finger 1 is now over Fire, yet Stick goes on hearing it. Its release there is no click for
    // Stick, having left it, nor for Fire, where it never went down.
    Touch(Move, fire, 1);
    Touch(Up, fire, 1);
    Touch(Up, fire + Vec2(60, 0), 3);
    EXPECT_THAT(heard, ElementsAre("Pad Down 2", "Fire Down 3", "Stick Drag 1", "Pad Drag 2", "Pad Drag 3",
                                   "Stick Exit 1", "Stick Drag 1", "Stick Up 1", "Fire Up 3", "Fire Click 3"));
    // Finger 2 began its drag first with no sideways movement; finger 3 came after it with 60.
    EXPECT_EQ(Get<PointerInbox>("Pad").heard, "Begin 60");
    EXPECT_EQ(Widgets().PlaceGraphics().back().tint, Color());
}

TEST_F(PointerTest, AnInterruptedPressIsLetGoWithoutAClick) {
    Record("Fire", {PointerAction::Up, PointerAction::Click});
    const Vec2 fire = Middle("Fire");
    Touch(Down, fire, 1);
    Touch(Cancel, fire, 1);
    Touch(Down, fire, 2);
    // Hiding the parent lets go of the press at once. Showing it again doesn't bring the press
    // back, so the real release below is not heard.
    NodeAt("Pad").SetActive(false);
    NodeAt("Pad").SetActive(true);
    Touch(Up, fire, 2);
    Touch(Down, fire, 3);
    NodeAt("Pad").Destroy();
    RunFrames(1);
    // The finger outlives the widget it was pressing; its further events must find no receiver and
    // do no harm.
    Touch(Move, fire + Vec2(5), 3);
    Touch(Up, fire + Vec2(5), 3);
    EXPECT_THAT(heard, ElementsAre("Fire Up 1", "Fire Up 2"));
}

TEST_F(PointerTest, ListenersMayFailLoseTheirOwnerOrChangeTheSignal) {
    Signal<>& onClick = Get<Button>("Fire").onClick;
    // Owned by Stick, which is destroyed before the first tap, so this listener is not called.
    onClick.Connect(NodeAt("Stick"), [&] { heard.push_back("orphan"); });
    onClick.Connect(NoOwner, [] { throw std::runtime_error("jammed"); });
    onClick.Connect(NoOwner, [&] {
        // Clears the list during the call: the listener after this one is skipped, and the one
        // added next waits for the second tap. The rest of this body still runs, so it must
        // outlive its own removal.
        onClick.Clear();
        onClick.Connect(NoOwner, [&] { heard.push_back("new"); });
        heard.push_back("old");
    });
    onClick.Connect(NoOwner, [&] { heard.push_back("cleared"); });
    NodeAt("Stick").Destroy();
    Tap("Fire");
    Tap("Fire");
    EXPECT_THAT(heard, ElementsAre("old", "new"));
    // The failing listener was called on the first tap alone, since it had been cleared by the
    // second.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Dunvark
