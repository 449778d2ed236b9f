/*
 * Builds ready-made tweens: moves and scales pair a getter with a setter of the node, while the
 * shake adds a changing offset to a fixed point.
 */
#include "Engine/Scheduling/Tweens.h"

#include <optional>

#include "Engine/Scene/Node.h"

namespace Dunvark {

Tween TweenMove(Node& node, Vec3 position, float seconds) {
    return TweenProperty(node, &Node::Position, &Node::SetPosition, position, seconds);
}

Tween TweenLocalMove(Node& node, Vec3 position, float seconds) {
    return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, position, seconds);
}

Tween TweenScale(Node& node, Vec3 scale, float seconds) {
    return TweenProperty(node, &Node::LocalScale, &Node::SetLocalScale, scale, seconds);
}

Tween TweenScale(Node& node, float scale, float seconds) { return TweenScale(node, Vec3(scale), seconds); }

Tween TweenShake(Owner target, std::function<Vec2()> get, std::function<void(Vec2)> set, Shake shake) {
    auto apply = [get = std::move(get), set = std::move(set), shake, rest = std::optional<Vec2>()](float t) mutable {
        // Read once, at the first call; reading it each time would pile the offsets up.
        if (!rest) rest = get();
        set(*rest + shake.Offset(t));
    };
    // Linear, because Offset expects the plain share of the time.
    return TweenProgress(target, shake.seconds, std::move(apply)).Eased(Ease::Linear);
}

}  // namespace Dunvark
