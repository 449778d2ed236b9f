/*
 * Gives three groups of model parts the material of the vehicle's team. SetColorByTeam has
 * TeamMaterial choose between the blue and the red material of a group, and Paint puts the result
 * on the group's renderers.
 */
#include "Game/GamePlay/Vehicle/VehicleTeamModelColor.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/TeamPaint.h"

namespace Dunvark {

namespace {

void Paint(const std::vector<Ref<ModelRenderer>>& group, const AssetRef<Material>& material) {
    // A group without a material for this team keeps the one it has.
    if (!material) return;
    for (const Ref<ModelRenderer>& renderer : group) {
        // Empty entries in a list are skipped.
        if (renderer) renderer->material = material;
    }
}

}  // namespace

REGISTER_COMPONENT(VehicleTeamModelColor);

void VehicleTeamModelColor::DeclareFields(Fields& fields) {
    FIELD(RendererList1);
    FIELD(RendererList2);
    FIELD(RendererList3);
    FIELD(Mat1BlueTeam);
    FIELD(Mat1RedTeam);
    FIELD(Mat2BlueTeam);
    FIELD(Mat2RedTeam);
    FIELD(Mat3BlueTeam);
    FIELD(Mat3RedTeam);
}

void VehicleTeamModelColor::SetColorByTeam(CharacterTeam team) {
    Paint(RendererList1, TeamMaterial(team, Mat1BlueTeam, Mat1RedTeam));
    Paint(RendererList2, TeamMaterial(team, Mat2BlueTeam, Mat2RedTeam));
    Paint(RendererList3, TeamMaterial(team, Mat3BlueTeam, Mat3RedTeam));
}

}  // namespace Dunvark
