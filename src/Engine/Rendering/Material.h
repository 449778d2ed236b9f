#pragma once

#include <string_view>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/EnumNames.h"

namespace Dunvark {

class Fields;
class Sprite;

enum class Blend { Opaque, Transparent, Additive };
ENUM_NAMES(Blend, Opaque, Transparent, Additive);

/// How a model is drawn. Materials that differ only in their two colours share a draw.
struct Material {
    static constexpr std::string_view Extension = ".material.json";

    Color color;  ///< multiplies every surface
    Color paint;  ///< multiplies the surfaces that the model marks as painted: a team's or a car's colour
    AssetRef<Sprite> texture;
    Blend blend = Blend::Opaque;
    bool twoSided = false;

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
