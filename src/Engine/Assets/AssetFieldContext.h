#pragma once

#include "Engine/Core/FieldContext.h"

namespace Dunvark {

/// A strict context that knows the names of the layers and of the palette's colours.
class AssetFieldContext : public FieldContext {
public:
    int LayerIndex(std::string_view name) override;
    Color PaletteColor(std::string_view name) override;
};

}  // namespace Dunvark
