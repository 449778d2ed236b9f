/*
 * Registers the component that only takes touches, and declares the fields common to graphics.
 */
#include "Engine/Widgets/Graphic.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(TouchArea);

void Graphic::DeclareFields(Fields& fields) {
    FIELD(color);
    FIELD(takesTouches);
    FIELD(roundHitArea);
}

}  // namespace Dunvark
