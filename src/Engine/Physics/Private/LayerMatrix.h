#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/LayerMask.h"

namespace Dunvark {

/// Which layers collide and enter one another's zones.
struct LayerMatrix {
    static constexpr std::string_view Extension = ".matrix.json";

    /// By layer name. It is enough that one of the two names the other.
    std::map<std::string, LayerMask> meets;
    /// By layer number, and symmetric.
    std::vector<LayerMask> rows;

    void DeclareFields(Fields& fields) { FIELD(meets); }
    void OnLoaded();
};

}  // namespace Dunvark
