/*
 * Exposes allowNone to data; Toggle itself keeps current_ up to date.
 */
#include "Engine/Widgets/ToggleGroup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::DeclareFields(Fields& fields) { FIELD(allowNone); }

}  // namespace Dunvark
