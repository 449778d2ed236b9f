#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

class ModelRenderer;
struct Material;

/// Paints up to three groups of a vehicle's parts in its team's colours.
class VehicleTeamModelColor final : public Component {
public:
    std::vector<Ref<ModelRenderer>> RendererList1, RendererList2, RendererList3;
    AssetRef<Material> Mat1BlueTeam, Mat1RedTeam;
    AssetRef<Material> Mat2BlueTeam, Mat2RedTeam;
    AssetRef<Material> Mat3BlueTeam, Mat3RedTeam;

    void DeclareFields(Fields& fields) override;

    void SetColorByTeam(CharacterTeam team);
};

}  // namespace Dunvark
