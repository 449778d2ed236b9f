#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Dunvark {

/// Owns jobs of one kind, in the order they were started. T has `bool IsLive() const`.
template <class T>
class JobList {
public:
    template <class... Args>
    T& Add(Args&&... args) {
        jobs_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        ended_.reserve(jobs_.capacity());
        return *jobs_.back();
    }

    /// Visits the live jobs. Those that are added meanwhile are left for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (size_t i = 0, count = jobs_.size(); i < count; ++i) {
            if (jobs_[i]->IsLive()) visit(*jobs_[i]);
        }
    }

    template <class Matches>
    bool Any(Matches&& matches) const {
        return std::ranges::any_of(jobs_, [&](const auto& job) { return job->IsLive() && matches(*job); });
    }

    template <class Matches>
    void EndIf(Matches&& matches) {
        ForEach([&](T& job) {
            if (matches(job)) job.End();
        });
    }

    /// Frees the jobs that are over; never from inside one.
    void Sweep() {
        for (auto& job : jobs_) {
            if (!job->IsLive()) ended_.push_back(std::move(job));
        }
        if (ended_.empty()) return;
        std::erase(jobs_, nullptr);
        // The destructors of what a job captured may use this list, so it has to be whole while they run.
        while (!ended_.empty()) {
            const std::unique_ptr<T> job = std::move(ended_.back());
            ended_.pop_back();
        }
    }

    void Clear() {
        EndIf([](const T&) { return true; });
        Sweep();
    }

private:
    std::vector<std::unique_ptr<T>> jobs_;
    std::vector<std::unique_ptr<T>> ended_;
};

}  // namespace Dunvark
