/*
 * Registers the obstacle marker that VaultController looks for, with its end offset and speed as
 * fields.
 */
#include "Game/GamePlay/Player/VaultTrigger.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(VaultTrigger);

void VaultTrigger::DeclareFields(Fields& fields) {
    FIELD(endPosition);
    FIELD(vaultSpeed);
}

}  // namespace Dunvark
