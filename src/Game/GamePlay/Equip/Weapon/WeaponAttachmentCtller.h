#pragma once

#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"

namespace Dunvark {

struct WeaponAttachmentRefData {
    Dunvark::AimSightType AimSightType = Dunvark::AimSightType::IronSight;
    Ref<Node> AimSightTransform;

    std::string_view AimSightTypeName() const { return AimSightRefName::GetAimSightRefName(AimSightType); }
    void DeclareFields(Fields& fields);
};

/// Shows one of the sights that a weapon's model carries.
class WeaponAttachmentCtller : public Component {
public:
    std::vector<WeaponAttachmentRefData> WeaponAttachmentRefDatas;

    void DeclareFields(Fields& fields) override;

    void SetAimSight(AimSightType type) { SetAimSight(AimSightRefName::GetAimSightRefName(type)); }
    /// An empty name means the iron sight; an unknown one hides them all.
    void SetAimSight(std::string_view aimSightName);
};

}  // namespace Dunvark
