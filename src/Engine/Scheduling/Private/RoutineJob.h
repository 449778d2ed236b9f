#pragma once

#include <string>

#include "Engine/Scheduling/Private/Job.h"
#include "Engine/Scheduling/Routine.h"

namespace Dunvark {

class Node;

/// A started routine and what it waits for.
class RoutineJob final : public Job {
public:
    /// A component's own routine.
    RoutineJob(Routine routine, const Component& component);
    RoutineJob(Routine routine, std::string_view tag, Owner owner);

    bool IsLive() const;
    bool IsTagged() const { return !node_; }
    bool HasTag(std::string_view tag) const { return IsTagged() && tag_ == tag; }

    bool IsDue(Wait::Phase phase) const;
    /// Runs to the next wait.
    void Resume();

private:
    Routine routine_;
    std::string tag_;
    Ref<Node> node_;  ///< of a component's own routine, whose hiding stops it
    uint32_t hideCount_ = 0;
    Wait wait_;
    double due_ = 0;
    uint64_t lastFrame_ = 0;  ///< in which it ran
};

}  // namespace Dunvark
