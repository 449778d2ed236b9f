/*
 * Remembers each registration made with the Dispatcher, so that RemoveAll can undo them; calling
 * it again does nothing.
 */
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

void EventListeners::Add(std::string_view eventCode, const AnyEventCallBack& callback) {
    // Comes first, so that a throw leaves nothing recorded.
    Dispatcher::AddListener(eventCode, callback);
    added_.emplace_back(eventCode, callback);
}

void EventListeners::RemoveAll() {
    for (const auto& [eventCode, callback] : std::exchange(added_, {})) Dispatcher::RemoveListener(eventCode, callback);
}

}  // namespace Dunvark
