#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {

/// How a solid's surface looks. What a solid leaves out, it takes from its group.
struct SolidLook {
    std::optional<Color> color;
    float shade = 1;  ///< multiplies the group's
    std::optional<float> paint;
    std::optional<float> gloss;
    std::optional<float> glow;
    std::optional<bool> smooth;
    std::optional<Vec2> tile;

    SolidLook Within(const SolidLook& group) const;
};

/// One entry of a model: a form or a group of solids, with its look and its copies.
struct Solid {
    std::shared_ptr<const Form> form;  ///< null for a group
    std::vector<Solid> members;
    SolidLook look;
    Mat4 pose{1};
    std::vector<Mat4> copies;  ///< in the parent's space, applied after the pose; mirror images included
    float vary = 0;            ///< how far a copy's brightness may differ
    float darken = 0;          ///< how much darker the bottom is than the top

    /// The mesh in the parent's space, without what cannot be seen where a pixel covers `error` metres.
    Mesh Build(float error, const SolidLook& groupLook = {}) const;
};

template <>
struct Codec<Solid> {
    static void Read(Solid& solid, const Value& value, FieldContext& context);
};

}  // namespace Dunvark
