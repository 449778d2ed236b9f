#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class EffectBatch;

/// Something see-through and unlit that is built anew for each picture.
class Effect : public EngineComponent {
public:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Draw(EffectBatch& batch) const = 0;

private:
    size_t slot_ = 0;
};

/// The running engine's enabled effects, in no order.
std::vector<Ref<Effect>>& RunningEffects();

/// The colour at `share` (0..1) of the way through evenly spaced `colors`; white without any.
Color SampleGradient(std::span<const Color> colors, float share);

}  // namespace Dunvark
