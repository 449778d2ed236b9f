#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Effects/Effect.h"
#include "Engine/Rendering/Effects/EffectBatch.h"

namespace Dunvark {

/// A band of even width through points that the game sets.
class Line : public Effect {
public:
    std::vector<Vec3> points;
    bool local = false;   ///< the points are in the node's space, not the world's
    float width = 0.05f;  ///< m
    Color color;
    float additive = 0;

    void DeclareFields(Fields& fields) override;
    void Draw(EffectBatch& batch) const override;

private:
    mutable std::vector<RibbonPoint> ribbon_;
};

}  // namespace Dunvark
