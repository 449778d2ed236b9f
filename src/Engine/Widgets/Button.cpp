/*
 * Emits onClick for each action the base class lets through.
 */
#include "Engine/Widgets/Button.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(Button);

void Button::Operate(PointerAction, const PointerEvent&) { onClick.Emit(); }

}  // namespace Dunvark
