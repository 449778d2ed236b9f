/*
 * Keeps isSelected current and routes pause and destruction messages to virtual hooks; other names
 * are ignored.
 */
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

void TankPart::OnMessage(const Message& message) {
    if (message.name == SelectedMessage) isSelected = message.Argument<bool>();
    if (message.name == PauseMessage) Pause(message.Argument<bool>());
    if (message.name == DestroyedMessage) Destroyed_Linkage();
}

}  // namespace Dunvark::Maruvel::Dravik
