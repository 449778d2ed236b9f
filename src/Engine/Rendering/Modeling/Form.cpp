#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {

int FormDetail::Sides(int sides, float radius) const {
    constexpr int FewestSides = 4;
    // A side strays from its circle by about radius * (pi / sides)^2 / 2; half a pixel is allowed.
    const float needed = error > 0 ? Pi * std::sqrt(radius / error) : Infinity;
    return needed < static_cast<float>(sides) ? std::min(sides, std::max(FewestSides, RoundToInt(needed))) : sides;
}

Mesh FormDetail::Finish(Skin skin) const {
    constexpr float SoftBend = 65;
    if (smooth) {
        skin.smoothAround = *smooth ? std::max(skin.smoothAround, SoftBend) : 0;
        skin.smoothAlong = *smooth ? std::max(skin.smoothAlong, SoftBend) : 0;
    }
    return skin.ToMesh(tile);
}

void Form::CheckSides(int sides) { Demand(sides >= 3 && sides <= 128, "sides must be 3 to 128"); }

void Demand(bool condition, const char* problem) {
    if (!condition) throw DataError(problem);
}

}  // namespace Dunvark
