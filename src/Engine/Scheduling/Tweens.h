#pragma once

#include <type_traits>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Scheduling/Sequence.h"
#include "Engine/Scheduling/Shake.h"

// The kinds of tween. Each reads its start value when it begins to play: after its delay, or when its turn in a
// sequence comes.
namespace Dunvark {

class Node;

/// Takes what `get()` gives to `to` through `set(value)`. For floats, vectors and colours.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenValue(Owner target, Get get, Set set, std::type_identity_t<T> to, float seconds) {
    return TweenProgress(target, seconds, [=, from = to, begun = false](float t) mutable {
        if (!begun) from = get();
        begun = true;
        if constexpr (std::is_same_v<T, Color>) {
            set(t == 1 ? to : LerpUnclamped(from, to, t));
        } else {
            set(t == 1 ? to : static_cast<T>(from + (to - from) * t));
        }
    });
}

/// Tweens a property of the target: `TweenProperty(*bar, &Bar::Fill, &Bar::SetFill, 0.5f, 1)`.
template <std::derived_from<Referable> Target, class Get, class Set>
Tween TweenProperty(Target& target, Get get, Set set, std::remove_cvref_t<std::invoke_result_t<Get, Target&>> to,
                    float seconds) {
    const Ref<Target> ref = &target;
    return TweenValue(
        target, [=] { return std::invoke(get, *ref); }, [=](auto value) { std::invoke(set, *ref, value); }, to,
        seconds);
}

/// For any target with Alpha() and SetAlpha().
template <class Target>
Tween TweenFade(Target& target, float alpha, float seconds) {
    return TweenProperty(target, &Target::Alpha, &Target::SetAlpha, alpha, seconds);
}

Tween TweenMove(Node& node, Vec3 position, float seconds);
Tween TweenLocalMove(Node& node, Vec3 position, float seconds);
Tween TweenScale(Node& node, Vec3 scale, float seconds);
Tween TweenScale(Node& node, float scale, float seconds);

/// Shakes a point around where `get()` finds it, and leaves it there.
Tween TweenShake(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Shake shake);

}  // namespace Dunvark
