#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Marks the shape on its node as one that the player can vault.
class VaultTrigger : public Component {
public:
    Vec3 endPosition{0};   ///< m from where he starts: y up and z ahead of him
    float vaultSpeed = 2;  ///< vaults a second

    void DeclareFields(Fields& fields) override;
};

}  // namespace Dunvark
