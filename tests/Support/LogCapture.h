#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"

namespace Dunvark {

/// Collects the log's messages while it lives, and fails the test for each error that nobody took.
class LogCapture {
public:
    ~LogCapture() {
        for (const std::string& error : TakeErrors()) ADD_FAILURE() << "unexpected error in the log: " << error;
    }

    /// Each returns the messages written since it was last called.
    std::vector<std::string> TakeErrors() { return Take(Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Log::Level::Warning); }

private:
    std::vector<std::string> Take(Log::Level level) {
        const std::lock_guard lock(mutex_);
        return std::exchange(messages_[level], {});
    }

    std::mutex mutex_;
    std::map<Log::Level, std::vector<std::string>> messages_;
    Log::Subscription subscription_{[this](const Log::Entry& entry) {
        const std::lock_guard lock(mutex_);
        messages_[entry.level].emplace_back(entry.message);
    }};
};

}  // namespace Dunvark
