#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include <fmt/format.h>

/// The engine log. Any thread may write to it.
namespace Dunvark::Log {

enum class Level { Info, Warning, Error };

/// Its texts are valid only during the listener's call.
struct Entry {
    Level level;
    std::string_view message;
    std::string_view stackTrace;  ///< errors only; a listener that wants one for others calls StackTrace()
};

/// Called on the thread that writes, so possibly on several at once. A listener may write to the log: the other
/// listeners hear that, and it does not.
using Listener = std::function<void(const Entry&)>;

/// Keeps a listener subscribed for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Listener listener);
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    /// Unsubscribes and waits for calls under way on other threads, so hold no lock that the listener takes.
    void Reset();

    struct Slot;

private:
    std::shared_ptr<Slot> slot_;
};

/// Errors written since the process started.
size_t ErrorCount();

/// Prints to the standard error stream and tells the listeners.
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Dunvark::Log
