/*
 * Holds one timer, whether one-shot, repeating or named: the settings say which, and Advance
 * measures the time since the period began, ticks, then fires or goes on waiting.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Engine/Scheduling/Private/Job.h"

namespace Dunvark {

struct TimerSettings {
    float seconds = 0;
    TimeBase base = TimeBase::Scaled;
    bool repeats = false;
    std::function<void()> callback{};
    std::optional<std::string> name{};  ///< of a named call
};

/// A running timer of any kind.
class TimerJob final : public Job {
public:
    TimerJob(Owner owner, TimerSettings settings);

    bool IsLive() const { return !HasEnded(); }
    const std::optional<std::string>& Name() const { return settings_.name; }
    void SetTick(std::function<void(float)> tick) { tick_ = std::move(tick); }

    void Advance(Moment now);

private:
    // In seconds of the settings' own time base; a repeating timer moves it on.
    double periodStart_;
    std::function<void(float)> tick_;
    TimerSettings settings_;
};

}  // namespace Dunvark
