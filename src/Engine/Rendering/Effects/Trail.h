#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Effects/Effect.h"
#include "Engine/Rendering/Effects/EffectBatch.h"

namespace Dunvark {

/// A band along the way that its node has come. Disabling it clears it.
class Trail : public Effect {
public:
    bool emitting = true;
    float lifetime = 0.5f;      ///< s
    float spacing = 0.5f;       ///< m between the points it keeps
    Vec2 width{0.1f, 0.3f};     ///< m, when new and when it vanishes
    std::vector<Color> colors;  ///< evenly spaced over the lifetime
    float additive = 0;

    void DeclareFields(Fields& fields) override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(EffectBatch& batch) const override;

    void Clear() { marks_.clear(); }
    size_t PointCount() const { return marks_.size(); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    RibbonPoint PointOf(const Mark& mark) const;

    std::vector<Mark> marks_;
    mutable std::vector<RibbonPoint> ribbon_;
};

}  // namespace Dunvark
