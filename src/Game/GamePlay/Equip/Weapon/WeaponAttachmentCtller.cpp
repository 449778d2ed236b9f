/*
 * Switches a weapon's sights by comparing the name of each entry's type with the requested name.
 * Calls by type are turned into names first and take the same path.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponAttachmentCtller.h"

#include "Engine/Core/Fields.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(WeaponAttachmentCtller);

void WeaponAttachmentRefData::DeclareFields(Fields& fields) {
    FIELD(AimSightType);
    FIELD(AimSightTransform);
}

void WeaponAttachmentCtller::DeclareFields(Fields& fields) { FIELD(WeaponAttachmentRefDatas); }

void WeaponAttachmentCtller::SetAimSight(std::string_view aimSightName) {
    if (aimSightName.empty()) aimSightName = AimSightRefName::GetAimSightRefName(AimSightType::IronSight);
    for (const WeaponAttachmentRefData& sight : WeaponAttachmentRefDatas) {
        // Visits all entries without stopping at a match, since the sight shown before has to be
        // hidden too.
        ToolKit::SetActive(sight.AimSightTransform, sight.AimSightTypeName() == aimSightName);
    }
}

}  // namespace Dunvark
