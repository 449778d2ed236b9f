/*
 * Sets timers on a paused, hidden or destroyed owner and checks which still fire as frames of 0.1
 * s go by. Timers run on scaled or real time, may repeat, and can be cancelled by handle or by
 * owner and name.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Scheduling/SchedulingTest.h"
#include "Engine/Scheduling/Timer.h"

namespace Dunvark {
namespace {

using TimerTest = SchedulingTest;

TEST_F(TimerTest, APauseHoldsOnlyScaledTimers) {
    const TimerHandle scaled = After(actor, 0.2f, Note('s'));
    std::vector<float> ticks;
    After(actor, 0.15f, Note('r'), TimeBase::Real).OnTick([&](float seconds) { ticks.push_back(seconds); });
    Time().SetScale(0);
    RunFrames(5);
    // The second frame reaches 0.2 s, but the last tick is cut to the timer's length.
    EXPECT_THAT(ticks, testing::ElementsAre(0.1f, 0.15f));
    EXPECT_TRUE(scaled.IsActive());
    Time().SetScale(1);
    RunFrames(2);
    EXPECT_EQ(trace, "rs");
    EXPECT_FALSE(scaled.IsActive());
}

TEST_F(TimerTest, ARepeatingTimerKeepsItsBeatUntilItCancelsItself) {
    TimerHandle timer;
    timer = Every(actor, 0.25f, [&] {
        trace += '.';
        if (trace.size() == 9) timer.Cancel();
    });
    RunSeconds(2);
    // Beats are counted from the due time: 2 / 0.25 gives 8, whereas restarting at each late frame
    // (0.3 s) would give 6.
    EXPECT_EQ(trace.size(), 8u);
    RunSeconds(2);
    EXPECT_EQ(trace.size(), 9u);
}

TEST_F(TimerTest, TimersOutlastHidingAndErrorsButNotTheirOwner) {
    After(actor, 0, [] { throw std::runtime_error("no"); });
    After(NoOwner, 0, [] { throw 1; });
    // An empty reference is not NoOwner: it counts as an owner already gone, so this doesn't fire.
    After(Ref<Node>(), 0, Note('x'));
    Every(actor, 0.1f, Note('a'));
    After(NoOwner, 0.3f, Note('n'));
    node.SetActive(false);
    node.Destroy();
    RunFrames(5);
    EXPECT_EQ(trace, "an");
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST_F(TimerTest, NamedCallsAreCancelledByOwnerAndName) {
    CallLater(actor, "Fuse", 0.1f, Note('x'));
    CallLater(actor, "Other", 0.1f, Note('1'));
    CallLater(node, "Fuse", 0.2f, Note('2'));
    CallLater(actor, "Late", 0.2f, Note('y'));
    After(actor, 0.2f, Note('3'));
    CancelCalls(actor, "Fuse");
    EXPECT_FALSE(HasCall(actor, "Fuse"));
    EXPECT_TRUE(HasCall(node, "Fuse"));
    RunFrames(1);
    // Cancels "Late" but neither the unnamed timer nor the node's own "Fuse".
    CancelCalls(actor);
    RunFrames(1);
    EXPECT_EQ(trace, "123");
}

}  // namespace
}  // namespace Dunvark
