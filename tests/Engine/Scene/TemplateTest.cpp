/*
 * Turns JSON templates into node trees and checks what each copy ends up with. A Post template
 * carries params, nested fields and references between its nodes; other templates place it,
 * override parts of it or repeat it. Lanterns record what they saw in OnCreate, which shows
 * whether posing and wiring came first. Mistakes in the data must surface when the template is
 * required, with a message that leads to the node at fault.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Not a component: it declares fields of its own so that it can be nested in one, and an override
// can then change a single member.
struct Lens {
    void DeclareFields(Fields& fields) {
        FIELD(width);
        FIELD(reach);
    }

    int width = 0;
    int reach = 0;
};

struct Lantern : Component {
    void DeclareFields(Fields& fields) override {
        FIELD(power);
        FIELD(label);
        FIELD(lens);
        FIELD(target);
        FIELD(others);
    }
    // Samples the state at the moment of creation; reading it later could not show whether it was
    // already in place.
    void OnCreate() override {
        createdAt = GetNode().Position();
        createdWithTarget = static_cast<bool>(target);
    }

    int power = 0;
    std::string label;
    Lens lens;
    Ref<Node> target;
    std::vector<Ref<Lantern>> others;
    Vec3 createdAt{0};
    bool createdWithTarget = false;
};
REGISTER_COMPONENT(Lantern);

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        WriteAsset("Props/Post.template.json", R"({
            "params": {"power": 1, "side": "left"}, "tag": "Metal",
            "components": {"Lantern": {"power": "$power", "label": "${side} ${power}", "lens": {"width": 2, "reach": 3},
                                       "target": "#Bulb", "others": ["Arm:Lantern#2", "."]}},
            "children": [{"name": "Arm", "components": {"Lantern": {}, "Lantern#2": {"enabled": false}},
                          "children": [{"name": "Bulb", "layer": 4, "active": false}]}]})");
    }

    const Template& Post() { return *Assets().Require<Template>("Props/Post"); }
    // Each call writes the same asset, Made, so the root is named "Made" and a test should call
    // this once.
    Ref<Node> Make(const std::string& json) {
        WriteAsset("Made.template.json", json);
        return Instantiate(*Assets().Require<Template>("Made"));
    }
    static void ExpectAt(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-4f); }
};

TEST_F(TemplateTest, InstanceIsPosedAndWiredBeforeItIsCreated) {
    Node& parent = world.Create("Parent");
    parent.SetPose({5, 0, 0}, FromEuler({0, 90, 0}));
    const Ref<Node> post = Instantiate(Post(), {1, 2, 3}, NoRotation, &parent);
    const Ref<Lantern> lantern = post->Get<Lantern>();

    EXPECT_EQ(post->Path(), "Parent/Post");
    EXPECT_EQ(post->Tag(), "Metal");
    // The position is taken in world space: the parent's offset of 5 and its quarter turn do not
    // show.
    ExpectAt(lantern->createdAt, {1, 2, 3});
    ExpectAt(post->Forward(), Axis::Forward);
    EXPECT_TRUE(lantern->createdWithTarget);
    EXPECT_EQ(lantern->target, post->Find("Arm/Bulb"));
    EXPECT_FALSE(lantern->target->IsActiveSelf());
    // The list keeps the order of the file: first the second Lantern on Arm, then the root's own.
    EXPECT_EQ(lantern->others, (std::vector{post->Find("Arm")->GetAll<Lantern>()[1], lantern}));
    EXPECT_FALSE(lantern->others[0]->IsEnabled());
    // The prototype has its target wired as well, so false here means that its OnCreate has not
    // run.
    EXPECT_FALSE(Post().Prototype().Get<Lantern>()->createdWithTarget);
}

TEST_F(TemplateTest, CopyOfLiveNodeRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Node> post = Instantiate(Post());
    const Ref<Node> outside = &world.Create("Outside");
    post->Get<Lantern>()->target = outside;
    post->Get<Lantern>()->power = 9;

    // References into the copied tree must point into the copy, while those leading out of it stay
    // as they are. Power 9 shows that live values are copied and not those of the template.
    const Ref<Lantern> copy = Instantiate(*post, post)->Get<Lantern>();
    EXPECT_EQ(copy->power, 9);
    EXPECT_EQ(copy->target, outside);
    EXPECT_EQ(copy->others[1], copy);
}

TEST_F(TemplateTest, PlacementOverridesOnlyItsOwnCopy) {
    const Ref<Node> street = Make(R"({"layer": 7, "children": [
        {"template": "Props/Post", "name": "Changed", "params": {"power": 5},
         "components": {"Lantern": {"lens": {"reach": 8}, "others": ["../Post"]}},
         "overrides": {"#Bulb": {"active": true}, "Arm": {"components": {"Lantern#2": null}}},
         "children": [{"name": "Sign"}]},
        {"template": "Props/Post"}]})");
    const Ref<Lantern> changed = street->Child(0).Get<Lantern>();
    const Ref<Lantern> plain = street->Child(1).Get<Lantern>();

    EXPECT_EQ(changed->power, 5);
    // The placement's power reaches the text as well, while side keeps its default.
    EXPECT_EQ(changed->label, "left 5");
    // Nested fields merge, so width stays 2 when only reach is given. The list below is replaced
    // whole: two entries become one.
    EXPECT_EQ(changed->lens.width, 2);
    EXPECT_EQ(changed->lens.reach, 8);
    EXPECT_EQ(changed->others, std::vector{plain});
    EXPECT_TRUE(changed->target->IsActive());
    // The null override removed Lantern#2, leaving Arm with its first Lantern.
    EXPECT_EQ(street->Find("Changed/Arm")->Components().size(), 1u);
    // Sign names no layer and takes the root's 7; Bulb below names 4 and keeps it.
    EXPECT_EQ(street->Find("Changed/Sign")->Layer(), 7);
    EXPECT_EQ(plain->lens.reach, 3);
    // "#Bulb" is resolved within each placement, so the second post doesn't find the first one's
    // bulb.
    EXPECT_EQ(plain->target->Path(), "Made/Post/Arm/Bulb");
    EXPECT_EQ(plain->target->Layer(), 4);
}

TEST_F(TemplateTest, VariantInheritsParamsAndAddsItsOwn) {
    WriteAsset("Tall.template.json",
               R"({"template": "Props/Post", "params": {"power": 3, "size": 2}, "scale": "$size"})");
    // Tall doesn't list side itself, yet accepts it because it inherits Post's params. Its own
    // default of 3 for power replaces Post's 1.
    const Ref<Node> tall = Make(R"({"children": [{"template": "Tall", "params": {"side": "right"}}]})")->Find("Tall");
    EXPECT_EQ(tall->Get<Lantern>()->label, "right 3");
    ExpectAt(tall->LocalScale(), Vec3(2));
}

TEST_F(TemplateTest, RepeatsAlongGridsRowsAndLists) {
    const Ref<Node> map = Make(R"({"children": [
        {"name": "Grid{i}", "position": [0, 1, 0], "repeat": {"count": [2, 1, 3], "step": [10, 0, 5]}},
        {"name": "Row{i}", "repeat": {"count": 3, "step": [1, 0, 0], "turn": [0, 45, 0]}},
        {"name": "At{i}", "template": "Props/Post", "repeat": {"at": [[1, 2, 3], [4, 5, 6, 90]]}}]})");
    // Six from the grid (2 x 1 x 3), three from the row and two from the list.
    EXPECT_EQ(map->ChildCount(), 11);
    // Number 5 is the last cell, (1, 0, 2): steps of (10, 0, 10) added to the base (0, 1, 0).
    ExpectAt(map->Find("Grid5")->Position(), {10, 1, 10});
    // Steps and turns both add up: copy 2 stands at x = 2 and is turned by 90 degrees, so its
    // forward point is x = 3.
    ExpectAt(map->Find("Row2")->ToWorldPoint(Axis::Forward), {3, 0, 0});
    // The fourth number of a place is a turn about the vertical axis, here 90 degrees, which moves
    // the forward point along +X.
    ExpectAt(map->Find("At1")->ToWorldPoint(Axis::Forward), {5, 5, 6});
    EXPECT_EQ(map->Find("At1")->Get<Lantern>()->target, map->Find("At1/Arm/Bulb"));
}

TEST_F(TemplateTest, ErrorsNameFileNodeAndCause) {
    WriteAsset("Syntax.template.json", "{\"name\": ");
    // Loop places itself and is caught as a file that depends on itself. Knot below never names a
    // file: its param expands into children that use the same param, so a limit on depth has to
    // end it.
    WriteAsset("Loop.template.json", R"({"children": [{"name": "Again", "template": "Loop"}]})");
    WriteAsset("Idle.template.json", R"({"template": "Props/Post", "params": {"powr": 1}})");
    WriteAsset("Knot.template.json", R"({"params": {"more": [{"children": "$more"}]}, "children": "$more"})");
    // Each pair holds the keys pasted into the Faulty node and a part of the message they must
    // cause. Errors inside a placed template are still reported under the node that placed it. An
    // unnamed child goes by its index, as in "Faulty/[0]".
    const std::pair<const char*, const char*> cases[] = {
        {R"("template": "Syntax")", "Syntax.template.json"},
        {R"("template": "Loop")", "node Loop/Again: Loop.template.json depends on itself"},
        {R"("template": "Knot")", "nested too deeply"},
        {R"("template": "Absent")", "no asset Absent"},
        {R"("template": "Idle")", "unknown param \"powr\""},
        {R"("template": "Props/Post", "params": {"powr": 1})", "unknown param \"powr\""},
        {R"("template": "Props/Post", "params": {"power": "high"})", "Lantern.power"},
        {R"("template": "Props/Post", "overrides": {"Leg": {}})", "\"Leg\" names 0 nodes"},
        {R"("tag": "$label")", "unknown param \"label\""},
        {R"("postion": [0, 0, 0])", "postion"},
        {R"("layer": 32)", "layer"},
        {R"("children": [3])", "Faulty/[0]"},
        {R"("repeat": {"count": -1})", "repeat"},
        {R"("repeat": {"count": 1000}, "children": [{"repeat": {"count": 1000}}])", "too many nodes"},
        {R"("components": {"Lanturn": {}})", "Lanturn: unknown component"},
        {R"("components": {"Lantern": {"colour": 1}})", "colour"},
        {R"("components": {"Lantern": {"target": "../Gone"}})", "leads nowhere"},
        {R"("components": {"Lantern": {"target": "../.."}})", "leads out of the file"},
        {R"("components": {"Lantern": {"others": [".."]}})", "leads to no"},
        {R"("components": {"Lantern": {"others": ["."]}, "Lantern#2": {}})", "ambiguous"},
        {R"("components": {"Lantern": {"target": "#A"}}, "children": [{"name": "A"}, {"name": "A"}])", "ambiguous"},
    };
    int number = 0;
    for (const auto& [keys, cause] : cases) {
        // Each case gets its own asset name, so no case depends on a file another has written.
        const std::string name = "Bad" + std::to_string(number++);
        WriteAsset(name + ".template.json", std::string(R"({"children": [{"name": "Faulty", )") + keys + "}]}");
        const std::string place = name + ".template.json: node " + name + "/Faulty";
        // Requiring the template is enough to fail; no case gets as far as making an instance.
        EXPECT_THAT([&] { Assets().Require<Template>(name); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr(place), HasSubstr(cause))));
    }
    EXPECT_EQ(world.NodeCount(), 0u);
}

}  // namespace
}  // namespace Dunvark
