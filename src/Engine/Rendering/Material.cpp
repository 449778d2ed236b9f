/*
 * Registers Material as an asset type and lists the fields that make one up.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Sprite.h"

namespace Dunvark {

REGISTER_ASSET(Material);

void Material::DeclareFields(Fields& fields) {
    FIELD(color);
    FIELD(paint);
    FIELD(texture);
    FIELD(blend);
    FIELD(twoSided);
}

}  // namespace Dunvark
