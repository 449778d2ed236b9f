/*
 * Picks a team's material and puts it on a body's models; the null that White gets makes the
 * painting leave them as they are.
 */
#include "Game/GamePlay/Misc/TeamPaint.h"

#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

AssetRef<Material> TeamMaterial(CharacterTeam team, const AssetRef<Material>& blue, const AssetRef<Material>& red) {
    if (team == CharacterTeam::White) return nullptr;
    return team == CharacterTeam::Blue ? blue : red;
}

void PaintAll(Node& body, const AssetRef<Material>& material) {
    if (!material) return;
    for (const Ref<ModelRenderer>& renderer : body.GetAllInChildren<ModelRenderer>(Hidden::Include)) {
        renderer->material = material;
    }
}

}  // namespace Dunvark
