#pragma once

#include <string_view>

#include "Game/MyFramework/Core/EventCallBack.h"

namespace Dunvark {

/// The hub through which parts of the game talk without knowing each other. All callbacks of an id take exactly the
/// same argument types; anything else throws std::logic_error and changes nothing.
class Dispatcher {
public:
    static void AddListener(std::string_view eventCodeStr, const AnyEventCallBack& eventCallback);
    /// Removes the latest equal registration. Throws for an id that nobody listens to.
    static void RemoveListener(std::string_view eventCodeStr, const AnyEventCallBack& eventCallback);
    static void RemoveAllLinsteners();

    /// Calls, at once and in order, the callbacks that are registered as it begins.
    template <class... Args>
    static void TriggerEvent(std::string_view eventCodeStr, const Args&... args) {
        static_assert((!std::is_pointer_v<Args> && ...), "events carry a Ref, not a pointer");
        const void* const arguments[] = {&args..., nullptr};
        Trigger(eventCodeStr, typeid(EventCallBack<Args...>), arguments);
    }

private:
    static void CommomAddListenerPart(std::string_view eventCodeStr, const AnyEventCallBack& callback);
    static void CommomRemoveListenerPart(std::string_view eventCodeStr, const AnyEventCallBack& callback);
    static void Trigger(std::string_view eventCodeStr, const std::type_info& type, const void* const* arguments);
};

}  // namespace Dunvark
