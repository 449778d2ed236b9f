/*
 * Lays out widgets from JSON, sends them touches and checks both the notices they give and the
 * bounds they end up with. Listeners collect what they hear in a local list, so a missing, doubled
 * or misplaced notice shows up in one comparison. Expected coordinates follow from the sizes in
 * the JSON on a screen of 1920 by 1080 with its origin at the bottom left.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Dropdown.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/ScrollView.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "WidgetTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using enum TouchPhase;
using ControlTest = WidgetTest;

TEST_F(ControlTest, AGroupKeepsOneToggleOnAndNotifiesOnlyOfChanges) {
    // Both tabs ask to be on; the group has to settle on one before the first tap.
    Show(
        R"({"name": "Tabs", "components": {"ToggleGroup": {}, "HorizontalLayout": {}, "OpacityGroup": {}}, "children": [
        {"name": "Tab{i}", "repeat": {"count": 2}, "children": [{"name": "Mark"}], "components": {"Rect": {"size": 100},
         "TouchArea": {}, "Toggle": {"on": true, "group": "..", "shownWhenOn": ["Mark"]}}}]})");
    std::vector<std::string> heard;
    for (const char* name : {"Tab0", "Tab1"}) {
        Get<Toggle>(name).onChanged.Connect(NoOwner,
                                            [&, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    }
    // Tab0 is already on and the group won't let it go off, so nothing is heard.
    Tap("Tab0");
    Tap("Tab1");
    EXPECT_FALSE(NodeAt("Tab0/Mark").IsActive());
    EXPECT_TRUE(NodeAt("Tab1/Mark").IsActive());
    // Switches Tab1 off as well, again without a notice.
    Get<Toggle>("Tab0").SetOnSilently(true);
    Get<OpacityGroup>("Tabs").interactable = false;
    // The group of the parent node no longer takes input, so this tap changes nothing.
    Tap("Tab1");
    EXPECT_FALSE(Get<Toggle>("Tab1").IsOn());
    EXPECT_THAT(heard, ElementsAre("Tab0 false", "Tab1 true"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerInWholeSteps) {
    Show(R"({"name": "Slider", "components": {"Rect": {"anchor": "BottomLeft", "size": [40, 400]}, "TouchArea": {},
        "Slider": {"min": 10, "max": 20, "wholeNumbers": true, "vertical": true, "fill": "Fill", "handle": "Handle"}},
        "children": [{"name": "Fill", "components": {"Rect": {"anchor": "Stretch"}}},
                     {"name": "Handle", "components": {"Rect": {"size": 80}}}]})");
    Slider& slider = Get<Slider>("Slider");
    std::vector<float> heard;
    slider.onChanged.Connect(NoOwner, [&](float value) { heard.push_back(value); });
    // Ten steps over 400 units make 40 each: 205 is 5.125 steps, which rounds to the value 15.
    Touch(Down, {20, 205});
    // Far off to the side, but the slider holds on to the finger. 210 still rounds to 15, so there
    // is no second notice.
    Touch(Move, {300, 210});
    ExpectBounds("Fill", {0, 0}, {40, 200});
    // The handle is 80 wide and centred on (20, 200), the point for 15.
    ExpectBounds("Handle", {-20, 160}, {60, 240});
    // Beyond the end the value is held at 20.
    Touch(Move, {20, 900});
    Touch(Up, {20, 900});
    slider.SetValueSilently(12);
    // A jump to the finger would give 12.875, rounded to 13; within the handle's half size of 40
    // the value stays 12.
    Tap(slider.ScreenPointOf(12) + Vec2(0, 35));  // the handle's edge: it stays
    // The new minimum lifts 12 to 13, and this forced change is announced.
    slider.SetRange(13, 20);
    EXPECT_THAT(heard, ElementsAre(15, 20, 13));
}

TEST_F(ControlTest, ADropdownListsItsOptionsAboveEverything) {
    // The list opens below Choice, outside the bounds of its Clip and on top of the Below button,
    // so it must escape the one and cover the other.
    Show(R"({"name": "Choice", "components": {"Rect": {"size": [300, 80]}, "TouchArea": {}, "Clip": {},
                 "Dropdown": {"options": ["步枪", "手枪"], "caption": "Caption", "list": "List", "item": "#Item"}}, "children": [
            {"name": "Caption", "components": {"Text": {}}},
            {"name": "List", "active": false, "components": {"VerticalLayout": {"stretchChildren": true},
                 "Rect": {"anchor": "StretchBottom", "pivot": [0.5, 1], "fitHeight": true}},
             "children": [{"name": "Item", "components": {"Rect": {"size": 80}, "TouchArea": {}, "Toggle": {}},
                           "children": [{"components": {"Text": {}}}]}]}]},
        {"name": "Below", "components": {"Rect": {"anchor": "StretchBottom", "size": [0, 490]}, "TouchArea": {}, "Button": {}}})");
    Dropdown& dropdown = Get<Dropdown>("Choice");
    std::vector<int> heard;
    dropdown.onChanged.Connect(NoOwner, [&](int index) { heard.push_back(index); });
    Get<Button>("Below").onClick.Connect(NoOwner, [] { ADD_FAILURE(); });
    // The first round changes the choice, the second picks the same one again, and the third taps
    // outside the list, which closes it without clicking what lies beneath.
    for (const char* choice : {"Item1", "Item1", "Below"}) {
        Tap("Choice");
        ASSERT_TRUE(dropdown.IsOpen());
        Tap(choice);
        ASSERT_FALSE(dropdown.IsOpen());
    }
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_EQ(Get<Text>("Caption").text, "手枪");
    // The rows made for the options are gone; what remains is the Item they were copied from.
    EXPECT_EQ(NodeAt("List").ChildCount(), 1);
}

TEST_F(ControlTest, AScrollViewTakesOverFromItsButtonsAndGlidesWhilePaused) {
    Show(R"({"name": "View", "components": {"Rect": {"size": 400}, "ScrollView": {"content": "Content"}}, "children": [
        {"name": "Content", "components": {"Rect": {"anchor": "StretchTop", "fitHeight": true}, "VerticalLayout": {}},
         "children": [{"name": "Row{i}", "repeat": {"count": 6},
                       "components": {"Rect": {"size": [400, 200]}, "TouchArea": {}, "Button": {}}}]}]})");
    // Stops scaled time, so the glide below has to run on real time.
    Time().SetScale(0);
    ScrollView& view = Get<ScrollView>("View");
    int clicks = 0;
    Get<Button>("Row1").onClick.Connect(NoOwner, [&] { ++clicks; });
    const auto swipe = [&](Vec2 from, Vec2 to) {
        Touch(Down, from);
        Touch(Move, to);
        Touch(Up, to);
    };
    // Five units are too few for a drag: the view stays at the top and Row1 gets its click.
    swipe({960, 400}, {960, 405});
    EXPECT_EQ(view.NormalizedPosition().y, 1);
    // Now the view takes the finger over from the button, so the count of clicks stays at 1.
    swipe({960, 400}, {990, 450});
    EXPECT_EQ(clicks, 1);
    const float lifted = view.NormalizedPosition().y;
    RunSeconds(1);
    // Six rows of 200 in a view of 400 leave 800 to scroll, so the glide covers more than 80 units
    // after release.
    EXPECT_LT(view.NormalizedPosition().y, lifted - 0.1f);

    view.SetNormalizedPosition({0, 0});
    ExpectBounds("Row5", {760, 340}, {1160, 540});
    // Row0 now lies above the view, so there is no point at which it could be touched.
    EXPECT_FALSE(Widgets().TouchPoint(NodeAt("Row0")));
    // The wheel acts on what is under the mouse, so the pointer is first put over the view.
    Input().SendMousePosition({960, 540});
    Input().SendWheel(100);
    RunFrames(1);
    // The large wheel step stops at the top edge and doesn't scroll past it.
    ExpectBounds("Row0", {760, 540}, {1160, 740});
}

}  // namespace
}  // namespace Dunvark
