/*
 * Registers the keep-out box as a component and declares its size and kinds as fields.
 */
#include "Engine/Navigation/NavKeepOut.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(NavKeepOut);

void NavKeepOut::DeclareFields(Fields& fields) {
    FIELD(size);
    FIELD(kinds);
}

}  // namespace Dunvark
