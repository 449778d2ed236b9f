/*
 * Turns the line's points into a world-space ribbon for each picture. The buffer is a member, so
 * its memory is reused from one draw to the next.
 */
#include "Engine/Rendering/Effects/Line.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Line);

void Line::DeclareFields(Fields& fields) {
    FIELD(points);
    FIELD(local);
    FIELD(width);
    FIELD(color);
    FIELD(additive);
}

void Line::Draw(EffectBatch& batch) const {
    ribbon_.clear();
    for (const Vec3 point : points) ribbon_.push_back({local ? GetNode().ToWorldPoint(point) : point, width, color});
    batch.AddRibbon(ribbon_, {EffectShape::Ribbon, additive});
}

}  // namespace Dunvark
