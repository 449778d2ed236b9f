#include "Engine/Core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/StackTrace.h"

namespace Dunvark::Log {

struct Subscription::Slot {
    Listener listener;
    std::vector<std::thread::id> callers;  ///< the threads inside the listener now
    bool ended = false;
};

namespace {

using Slot = Subscription::Slot;

/// The mutex guards the list and each slot's state. It is never held while a listener runs.
struct Audience {
    std::mutex mutex;
    std::condition_variable callEnded;
    std::vector<std::shared_ptr<Slot>> slots;
};

Audience& TheAudience() {
    // Never destroyed: statics may write to the log or unsubscribe while the process ends.
    static auto* audience = new Audience;
    return *audience;
}

std::atomic<size_t> errorCount = 0;

void Print(const Entry& entry) {
    constexpr std::string_view Labels[] = {"info", "warning", "error"};
    // One write keeps the lines of different threads apart.
    const std::string text = fmt::format("[{}] {}\n{}{}", Labels[static_cast<int>(entry.level)], entry.message,
                                         entry.stackTrace, entry.stackTrace.empty() ? "" : "\n");
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void Call(const Listener& listener, const Entry& entry) {
    try {
        listener(entry);
    } catch (const std::exception& failure) {
        Error("a log listener failed: {}", failure.what());
    } catch (...) {
        Error("a log listener failed");
    }
}

void Announce(const Entry& entry) {
    Audience& audience = TheAudience();
    const std::thread::id self = std::this_thread::get_id();
    std::unique_lock lock(audience.mutex);
    const auto slots = audience.slots;  // listeners may subscribe and unsubscribe
    for (const auto& slot : slots) {
        if (slot->ended || std::ranges::count(slot->callers, self) > 0) continue;
        slot->callers.push_back(self);
        lock.unlock();
        Call(slot->listener, entry);
        lock.lock();
        std::erase(slot->callers, self);
        audience.callEnded.notify_all();
    }
    lock.unlock();  // the copy may be the last owner of a listener, whose destruction may log
}

}  // namespace

Subscription::Subscription(Listener listener) : slot_(std::make_shared<Slot>(Slot{std::move(listener)})) {
    const std::lock_guard lock(TheAudience().mutex);
    TheAudience().slots.push_back(slot_);
}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        slot_ = std::move(other.slot_);
    }
    return *this;
}

void Subscription::Reset() {
    const std::shared_ptr<Slot> slot = std::move(slot_);
    if (!slot) return;
    Audience& audience = TheAudience();
    std::unique_lock lock(audience.mutex);
    slot->ended = true;
    std::erase(audience.slots, slot);
    const auto isSelf = [](std::thread::id caller) { return caller == std::this_thread::get_id(); };
    audience.callEnded.wait(lock, [&] { return std::ranges::all_of(slot->callers, isSelf); });
}

size_t ErrorCount() { return errorCount; }

void Write(Level level, std::string_view message) {
    std::string stackTrace;
    if (level == Level::Error) {
        ++errorCount;
        stackTrace = StackTrace();
    }
    const Entry entry{level, message, stackTrace};
    Print(entry);
    Announce(entry);
}

}  // namespace Dunvark::Log
