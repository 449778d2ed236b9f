/*
 * Checks how log entries reach their subscribed listeners, and how errors are counted and traced.
 * Listeners here write to the log, throw, unsubscribe during a call or run on another thread, and
 * none of that may disturb the other listeners or the writer.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "Engine/Core/Log.h"
#include "Support/LogCapture.h"

namespace Dunvark {

using testing::ElementsAre;
using testing::HasSubstr;

// Outside the unnamed namespace, so that its name is exported.
[[gnu::noinline]] size_t ReportJammedGun() {
    // A further call follows this one, so it cannot become a tail call that drops this function's
    // frame from the trace.
    Log::Error("gun {} jammed", 2);
    return Log::ErrorCount();
}

namespace {

TEST(Log, OnlyErrorsAreCountedAndCarryTheirCallers) {
    std::vector<std::string> traces;
    const Log::Subscription subscription([&](const Log::Entry& entry) { traces.emplace_back(entry.stackTrace); });
    // Errors logged earlier in the process may already be counted, so only the difference is
    // checked.
    const size_t before = Log::ErrorCount();
    Log::Warning("low on shells");
    EXPECT_EQ(ReportJammedGun(), before + 1);
    EXPECT_THAT(traces, ElementsAre("", HasSubstr("at ReportJammedGun()")));
}

TEST(Log, WhatAListenerWritesOrThrowsReachesOnlyTheOthers) {
    LogCapture log;
    int calls = 0;
    // Its own warning must not come back to it, or it would call itself without end. The capture
    // receives both that warning and the exception's text.
    const Log::Subscription subscription([&](const Log::Entry&) {
        ++calls;
        Log::Warning("disk full");
        throw std::runtime_error("no space");
    });
    Log::Info("hello");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("disk full"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no space")));
}

TEST(Log, AListenerMayEndItselfAndThoseAfterIt) {
    int calls = 0;
    Log::Subscription first, second;
    first = Log::Subscription([&](const Log::Entry&) {
        // Resetting from inside the call must not wait for that same call to finish. The second
        // listener is gone before its turn, so the total stays 1.
        first.Reset();
        second.Reset();
        ++calls;
    });
    second = Log::Subscription([&](const Log::Entry&) { ++calls; });
    Log::Info("one");
    Log::Info("two");
    EXPECT_EQ(calls, 1);
}

TEST(Log, UnsubscribingWaitsForACallOnAnotherThread) {
    std::atomic<bool> entered = false, finished = false;
    Log::Subscription subscription([&](const Log::Entry&) {
        entered = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    });
    const std::jthread writer([] { Log::Info("from a worker"); });
    while (!entered) std::this_thread::yield();
    // Has to block until the sleeping listener returns, since the listener uses locals of this
    // test.
    subscription.Reset();
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Dunvark
