/*
 * Passes the weapon name, skin and attachment map to the Fields object.
 */
#include "Game/Save/WeaponInfoSaveData.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {

void WeaponInfoSaveData::DeclareFields(Fields& fields) {
    FIELD(WeaponUName);
    FIELD(WeaponSkinName);
    FIELD(AttachmentDic);
}

}  // namespace Dunvark
