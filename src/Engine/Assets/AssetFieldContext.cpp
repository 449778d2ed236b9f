/*
 * Answers the field reader's name lookups by passing them on to the layer and palette functions.
 */
#include "Engine/Assets/AssetFieldContext.h"

#include "Engine/Assets/Layers.h"
#include "Engine/Assets/Palette.h"

namespace Dunvark {

int AssetFieldContext::LayerIndex(std::string_view name) { return LayerByName(name); }

Color AssetFieldContext::PaletteColor(std::string_view name) { return ColorByName(name); }

}  // namespace Dunvark
