#pragma once

#include <vector>

#include "Engine/Core/Fields.h"

namespace Dunvark::Maruvel::Dravik {

/// A list of vertex indices, so that a scene can store a list of such lists.
struct IntArray {
    std::vector<int> intArray;

    IntArray() = default;
    explicit IntArray(std::vector<int> newIntArray) : intArray(std::move(newIntArray)) {}

    void DeclareFields(Fields& fields) { FIELD(intArray); }
};

}  // namespace Dunvark::Maruvel::Dravik
