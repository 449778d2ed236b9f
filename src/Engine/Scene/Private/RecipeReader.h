#pragma once

#include "Engine/Assets/AssetFile.h"
#include "Engine/Scene/Private/NodeRecipe.h"

namespace Dunvark {

// Both throw a DataError that names the node. Components' fields are checked later, by TreeBuilder.
TemplateRecipe ReadTemplateRecipe(const AssetFile& file);
std::vector<NodeRecipe> ReadSceneRecipe(const AssetFile& file);

}  // namespace Dunvark
