/*
 * Records component callbacks in one shared list and compares their order with what the world
 * promises for creation, activation, frames, messages and destruction. A Recorder adds
 * "node.callback" to the list and can run an action inside a chosen callback, which lets a test
 * change the world in the middle of a step. Started brings a probe past its first frame and
 * empties the list, so that later checks see only what follows.
 */
#include <functional>

#include "Engine/Core/Clock.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Shared by all recorders so that order across nodes can be compared. It outlives a single test,
// so the fixture's constructor clears it.
std::vector<std::string> calls;

std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

/// Records its callbacks and runs `action` in the one named `actIn`.
template <class Base>
class Recorder : public Base {
public:
    void OnCreate() override { Record("create"); }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnPhysicsStep() override { Record("physics"); }
    void OnFrame() override { Record("frame"); }
    void OnLateFrame() override { Record("late"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnMessage(const Message& message) override { Record(std::string(message.name)); }

    void In(std::string callback, std::function<void()> action) {
        actIn_ = std::move(callback);
        action_ = std::move(action);
    }

private:
    void Record(const std::string& callback) {
        // Recorded before the action runs, so callbacks that the action causes come later in the
        // list.
        calls.push_back(this->GetNode().Name() + "." + callback);
        if (callback == actIn_) action_();
    }

    std::string actIn_;
    std::function<void()> action_;
};

using Probe = Recorder<Component>;

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() {
        // A frame then lasts exactly one physics step, so at normal time scale each frame steps
        // once.
        frameSeconds = Clock::FixedDelta;
        calls.clear();
    }

    Ref<Probe> Started(Node& node) {
        const Ref<Probe> probe = node.Add<Probe>();
        RunFrames(1);
        calls.clear();
        return probe;
    }
};

TEST_F(LifecycleTest, CallbacksRunInOrder) {
    Node& node = world.Create("a");
    const Ref<Probe> probe = node.Add<Probe>();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable"));
    node.Destroy();
    // Destroy takes effect at the end of the next frame. Until then the node lives on, even
    // receiving its start, and the reference stays valid.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.start", "a.physics", "a.frame", "a.late", "a.disable", "a.destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->SetEnabled(true), EmptyReference);
    EXPECT_EQ(world.NodeCount(), 0u);

    world.Create("successor").Add<Probe>();
    EXPECT_FALSE(probe) << "a reused slot must not revive the reference";
}

TEST_F(LifecycleTest, CreationWaitsForTheFirstActivationAndDestructionNeedsIt) {
    Node& root = world.Create("root");
    root.SetActive(false);
    root.AddChild("disabled").Add<Probe>()->SetEnabled(false);
    // This component is never active, so it is never created and gets no destroy call either.
    Node& never = root.AddChild("never");
    never.SetActive(false);
    never.Add<Probe>();
    EXPECT_THAT(calls, IsEmpty());

    root.SetActive(true);
    root.SetActive(false);
    root.Destroy();
    RunFrames(1);
    EXPECT_THAT(calls, ElementsAre("disabled.create", "disabled.destroy"));
}

TEST_F(LifecycleTest, EngineComponentsComeUpFirstAndGoDownLast) {
    auto tree = std::make_unique<Node>("game");
    tree->Add<Probe>();
    tree->AddChild("engine").Add<Recorder<EngineComponent>>();
    // The tree was built outside the world, so Adopt activates both components together. The
    // engine component comes first although its node is the child, and hiding the tree reverses
    // the order.
    world.Adopt(std::move(tree)).SetActive(false);
    EXPECT_THAT(calls, ElementsAre("engine.create", "engine.enable", "game.create", "game.enable", "game.disable",
                                   "engine.disable"));
}

TEST_F(LifecycleTest, ChangesFromInsideAStepTakeEffectInTheSameFrame) {
    const Ref<Probe> first = Started(world.Create("a"));
    const Ref<Probe> second = Started(world.Create("b"));
    first->In("frame", [&] {
        second->GetNode().SetActive(false);
        world.Create("c").Add<Probe>();
        first->Destroy();
    });
    RunFrames(1);
    // b is hidden before its turn and records no frame. c starts at once but misses the frame step
    // and joins in at late. a still gets its late call before it is destroyed.
    EXPECT_THAT(calls, ElementsAre("a.physics", "b.physics", "a.frame", "b.disable", "c.create", "c.enable", "c.start",
                                   "a.late", "c.late", "a.disable", "a.destroy"));
    EXPECT_TRUE(world.Find("a")) << "only the component was destroyed";
}

TEST_F(LifecycleTest, ClearingTheSceneSparesSurvivorsAndSweepsWhatTeardownMakes) {
    Node& root = world.Create("root");
    const Ref<Probe> first = Started(root);
    const Ref<Probe> second = Started(world.Create("second"));
    // The survivor is a child of a node that is cleared, so it has to outlast its parent.
    root.AddChild("survivor").SurviveSceneChanges();
    bool sawFirst = false;
    second->In("destroy", [&] {
        // The reference to the first component must still hold while the second is being
        // destroyed.
        sawFirst = static_cast<bool>(first);
        // Nodes made during teardown must be swept by the same ClearScene call, or they would leak
        // into the next scene.
        root.AddChild("straggler").Add<Probe>();
        world.Create("orphan");
    });
    world.ClearScene();
    EXPECT_TRUE(sawFirst);
    EXPECT_EQ(calls.back(), "straggler.destroy");
    EXPECT_EQ(world.NodeCount(), 1u);
    EXPECT_TRUE(world.Find("survivor"));
}

TEST_F(LifecycleTest, AnExceptionIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    const Ref<Probe> thrower = Started(world.Create("root").AddChild("a"));
    Started(world.Create("b"));
    thrower->In("frame", [] { throw std::runtime_error("boom"); });
    RunFrames(1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("root/a (Recorder<Component>): boom")));
    // One failure does not switch the component off: it still gets its late call, and b gets its
    // frame.
    EXPECT_THAT(calls, testing::IsSupersetOf({"b.frame", "a.late"}));
}

TEST_F(LifecycleTest, AMessageReachesDisabledComponentsButNotHiddenNodes) {
    Node& root = world.Create("root");
    root.AddChild("disabled").Add<Probe>()->SetEnabled(false);
    root.AddChild("hidden").Add<Probe>()->GetNode().SetActive(false);
    calls.clear();
    root.Broadcast("Ping");
    EXPECT_THAT(calls, ElementsAre("disabled.Ping"));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledAndCappedTime) {
    Started(world.Create("a"));
    const auto steps = [] { return std::ranges::count(TakeCalls(), "a.physics"); };
    Time().SetScale(0.5f);
    RunFrames(100);
    // At half speed, 100 frames of one step each add up to 50 steps.
    EXPECT_EQ(steps(), 50);
    Time().SetScale(1);
    // A single frame of 30 seconds is cut to five steps instead of being caught up in full.
    engine.RunFrame(30);
    EXPECT_EQ(steps(), 5);
}

}  // namespace
}  // namespace Dunvark
