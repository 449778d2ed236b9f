/*
 * Keeps the list of running effects, where each knows its slot, so that disabling one moves the
 * last into its place without a search.
 */
#include "Engine/Rendering/Effects/Effect.h"

#include "Engine/Core/Math.h"

namespace Dunvark {

void Effect::OnEnable() {
    slot_ = RunningEffects().size();
    RunningEffects().emplace_back(this);
}

void Effect::OnDisable() {
    std::vector<Ref<Effect>>& effects = RunningEffects();
    effects.back()->slot_ = slot_;
    effects[slot_] = effects.back();
    effects.pop_back();
}

// With three colours, a share of 0.75 gives place 1.5, halfway between the last two.
Color SampleGradient(std::span<const Color> colors, float share) {
    if (colors.empty()) return {};
    const float place = Clamp01(share) * static_cast<float>(colors.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(colors[index], colors[std::min(index + 1, colors.size() - 1)], place - static_cast<float>(index));
}

}  // namespace Dunvark
