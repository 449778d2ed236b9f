/*
 * Checks the static Dispatcher with callbacks that append a letter and their value to one string,
 * so a single comparison shows who was called, in which order and with what. Registrations are
 * static and would outlast a test, so the fixture clears them when it ends.
 */
#include <gmock/gmock.h>

#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener : Referable {
    explicit Listener(std::string& heard) : heard(heard) {}

    void First(int value) { heard += "a" + std::to_string(value); }
    void Second(const int& value) { heard += "b" + std::to_string(value); }
    void OfFloat(float) { heard += "f"; }
    // Takes away its own registration while the trigger that called it is still running.
    void Swap(int) {
        listeners.RemoveAll();
        listeners.Add("Id", this, &Listener::Second);
    }

    std::string& heard;
    EventListeners listeners;
};

class DispatcherTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so no callback is left pointing at a dead
    // listener.
    ~DispatcherTest() override { Dispatcher::RemoveAllLinsteners(); }

    std::string heard;
    Listener listener{heard};
    const EventCallBack<int> first{&listener, &Listener::First};
    const EventCallBack<int> second{&listener, &Listener::Second};
};

// With first, second, first registered, dropping the latest first leaves "a2b2"; dropping the
// earliest would give "b2a2".
TEST_F(DispatcherTest, CallsInOrderAndRemovesTheLatestEqualRegistration) {
    Dispatcher::TriggerEvent("Id", 0);
    for (const auto& callback : {first, second, first}) Dispatcher::AddListener("Id", callback);
    Dispatcher::TriggerEvent("Id", 1);
    // The same method on another object is not equal, so this removal takes nothing away.
    Listener stranger(heard);
    Dispatcher::RemoveListener("Id", EventCallBack(&stranger, &Listener::Second));
    Dispatcher::RemoveListener("Id", EventCallBack(&listener, &Listener::First));
    Dispatcher::TriggerEvent("Id", 2);
    EXPECT_EQ(heard, "a1b1a1a2b2");
}

// The running trigger still calls First, which Swap has removed, and not the newly added Second,
// hence "a1" and then "b2".
TEST_F(DispatcherTest, ChangesDuringATriggerCountFromTheNextOne) {
    listener.listeners.Add("Id", &listener, &Listener::Swap);
    listener.listeners.Add("Id", &listener, &Listener::First);
    Dispatcher::TriggerEvent("Id", 1);
    Dispatcher::TriggerEvent("Id", 2);
    EXPECT_EQ(heard, "a1b2");
}

TEST_F(DispatcherTest, AnIdKeepsItsArgumentTypesWhileAnyoneListens) {
    const EventCallBack ofFloat(&listener, &Listener::OfFloat);
    Dispatcher::AddListener("Id", first);
    EXPECT_THAT([&] { Dispatcher::AddListener("Id", ofFloat); },
                ThrowsMessage<std::logic_error>(HasSubstr("尝试添加的委托类型是EventCallBack<float>")));
    EXPECT_THAT([&] { Dispatcher::RemoveListener("Id", ofFloat); },
                ThrowsMessage<std::logic_error>(HasSubstr("移除不同类型的委托")));
    EXPECT_THAT([] { Dispatcher::TriggerEvent("Id", 1.0f); },
                ThrowsMessage<std::logic_error>("广播事件出错：事件Id对应的委托类型不同"));

    // Once the last int callback is gone the Id is unknown again, and may be taken by float.
    Dispatcher::RemoveListener("Id", first);
    EXPECT_THAT([&] { Dispatcher::RemoveListener("Id", first); },
                ThrowsMessage<std::logic_error>("移除监听出错：要移除的事件Id不存在"));
    Dispatcher::AddListener("Id", ofFloat);
    Dispatcher::TriggerEvent("Id", 1.0f);
    EXPECT_EQ(heard, "f");
}

}  // namespace
}  // namespace Dunvark
