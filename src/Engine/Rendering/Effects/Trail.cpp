/*
 * Leaves timed marks behind the moving node and draws them as one ribbon, oldest first.
 * OnLateFrame drops expired marks and adds new ones; Draw derives width and colour from each
 * mark's age.
 */
#include "Engine/Rendering/Effects/Trail.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Trail);

void Trail::DeclareFields(Fields& fields) {
    FIELD(emitting);
    FIELD(lifetime);
    FIELD(spacing);
    FIELD(width);
    FIELD(colors);
    FIELD(additive);
}

void Trail::OnLateFrame() {
    const double now = Time().Now();
    std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > lifetime; });
    const Vec3 position = GetNode().Position();
    // A node at rest sets a new mark only once its old ones have expired.
    if (emitting && (marks_.empty() || Distance(marks_.back().position, position) >= spacing)) {
        marks_.push_back({position, now});
    }
}

void Trail::OnDisable() {
    Effect::OnDisable();
    Clear();
}

void Trail::Draw(EffectBatch& batch) const {
    // Kept between draws to reuse its storage.
    ribbon_.clear();
    for (const Mark& mark : marks_) ribbon_.push_back(PointOf(mark));
    // Joins the band to the node, which may be nearly `spacing` past the last mark.
    if (emitting) ribbon_.push_back(PointOf({GetNode().Position(), Time().Now()}));
    batch.AddRibbon(ribbon_, {EffectShape::Ribbon, additive});
}

RibbonPoint Trail::PointOf(const Mark& mark) const {
    const float share = InverseLerp(0, lifetime, static_cast<float>(Time().Now() - mark.time));
    return {mark.position, Lerp(width.x, width.y, share), SampleGradient(colors, share)};
}

}  // namespace Dunvark
