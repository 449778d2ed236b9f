#pragma once

#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class SpecialWeaponLogic;

/// Offers a landed supply box to the player when he comes near.
class SpecialWeaponTrigger : public Component {
public:
    Ref<Dunvark::SpecialWeaponLogic> SpecialWeaponLogic;
    LayerMask PlayerCheckLayer;

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace Dunvark
