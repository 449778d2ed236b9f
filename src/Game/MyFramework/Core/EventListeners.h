#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"

namespace Dunvark {

/// One component's registrations, so that it names each event once: Add them in OnEnable, OnCreate or OnStart, and
/// RemoveAll in OnDisable or OnDestroy.
class EventListeners {
public:
    /// `eventCode` is one of EventCode's.
    template <class Target, class Method>
    void Add(std::string_view eventCode, Target* target, Method method) {
        Add(eventCode, EventCallBack(target, method));
    }
    void RemoveAll();

private:
    void Add(std::string_view eventCode, const AnyEventCallBack& callback);

    std::vector<std::pair<std::string_view, AnyEventCallBack>> added_;
};

}  // namespace Dunvark
