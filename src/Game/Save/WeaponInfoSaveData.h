#pragma once

#include <map>
#include <string>

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

class Fields;

enum class WeaponAttachmentType { None, AimSight };
ENUM_NAMES(WeaponAttachmentType, None, AimSight);

/// What is mounted on one weapon, by shop item names.
struct WeaponInfoSaveData {
    std::string WeaponUName;
    std::string WeaponSkinName;
    std::map<WeaponAttachmentType, std::string> AttachmentDic;

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
