/*
 * Starts coroutines on an actor and reads back, from a trace of single letters, which of them ran
 * and in what order. Each waits for a point in the frame or a span of time, then leaves its mark.
 * The tests step frames of 0.1 s and stop routines by owner, by tag or by hiding and destroying
 * the node.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Scheduling/Routine.h"
#include "Engine/Scheduling/SchedulingTest.h"

namespace Dunvark {
namespace {

using RoutineTest = SchedulingTest;

// Parameters are taken by value because they must live in the coroutine's frame: the caller's
// temporaries are gone by the time the wait ends.
Routine Once(Wait wait, std::function<void()> action) {
    co_yield wait;
    action();
}

Routine EachFrame(std::function<void()> action) {
    for (;;) {
        action();
        co_yield Wait::NextFrame();
    }
}

TEST_F(RoutineTest, EachWaitEndsAtItsPlaceAndOnItsClock) {
    StartRoutine(actor, Once(Wait::Seconds(0.2f), Note('s')));
    StartRoutine(actor, Once(Wait::RealSeconds(0.2f), Note('r')));
    StartRoutine(actor, Once(Wait::EndOfFrame(), Note('e')));
    StartRoutine(actor, Once(Wait::NextFrame(), Note('n')));
    StartRoutine(actor, Once(Wait::PhysicsStep(), Note('p')));
    Time().SetScale(0.5f);
    // At half speed a frame adds 0.05 s of scaled time, so 's' needs four frames and 'r' two.
    for (const char* expected : {"pne", "pner", "pner", "pners"}) {
        RunFrames(1);
        EXPECT_EQ(trace, expected);
    }
}

TEST_F(RoutineTest, HidingStopsOwnRoutinesAndDestructionTaggedOnes) {
    const RoutineHandle own = StartRoutine(actor, EachFrame(Note('o')));
    StartTagged(EachFrame(Note('t')), "Tag", actor);
    node.SetActive(false);
    StartRoutine(actor, EachFrame(Note('h')));
    node.SetActive(true);
    EXPECT_FALSE(own.IsRunning());
    node.Destroy();
    RunFrames(3);
    // Both run once on starting; 't' gets one more turn in the frame that carries out the
    // destruction, and 'h' never starts on a hidden node.
    EXPECT_EQ(trace, "ott");
}

TEST_F(RoutineTest, StopsReachOnlyWhatTheyName) {
    StartRoutine(actor, Once(Wait::NextFrame(), Note('o')));
    StartTagged(Once(Wait::NextFrame(), Note('a')), "A", actor);
    StartTagged(Once(Wait::NextFrame(), Note('1')), "A");
    StartTagged(Once(Wait::NextFrame(), Note('b')), "B", node);
    StartTagged(Once(Wait::NextFrame(), Note('2')), "C", actor);
    StopRoutines(actor);
    StopTagged("A", actor);
    StopTagged("B");
    RunFrames(1);
    // Untagged stops spare 'C', an owner limits "A" to its own, and "B" without one reaches the
    // node's.
    EXPECT_EQ(trace, "12");
}

TEST_F(RoutineTest, OneMayThrowOrReplaceItself) {
    const RoutineHandle failing = StartRoutine(actor, Once(Wait::NextFrame(), [] { throw std::runtime_error("no"); }));
    const auto replace = [&] {
        StopTagged("Self");
        StartTagged(Once(Wait::NextFrame(), Note('b')), "Self");
        // Still runs after the routine has stopped itself, so stopping must not free the running
        // body.
        trace += 'a';
    };
    StartTagged(Once(Wait::NextFrame(), replace), "Self");
    RunFrames(1);
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Actor (SchedulingActor): no"));
    EXPECT_EQ(trace, "a");
    RunFrames(2);
    EXPECT_EQ(trace, "ab");
}

}  // namespace
}  // namespace Dunvark
