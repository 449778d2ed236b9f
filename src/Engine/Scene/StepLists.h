#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The running components that have each step callback, in the order in which they were enabled.
class StepLists {
public:
    void Add(Component& component);
    void Remove(Component& component);

    /// Runs the pending OnStart callbacks, including those of components that they bring to life.
    void RunStarts();
    /// Starts what is pending, then steps every listed component. One that is enabled meanwhile waits for the next run.
    void Run(Step step);

private:
    struct List {
        std::vector<Component*> components;  ///< null where one was removed since the last run
        bool hasGaps = false;
    };

    void Enlist(Component& component);
    void CloseGaps(size_t step);

    std::array<List, StepCount> lists_;
    std::vector<Ref<Component>> awaitingStart_;
};

}  // namespace Dunvark
