#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

class Node;
struct Material;

/// Null for a unit without a team.
AssetRef<Material> TeamMaterial(CharacterTeam team, const AssetRef<Material>& blue, const AssetRef<Material>& red);

/// Gives the material to every model at or below `body`, hidden ones included. Null changes nothing.
void PaintAll(Node& body, const AssetRef<Material>& material);

}  // namespace Dunvark
