#pragma once

#include <functional>

#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Owner.h"

namespace Dunvark {

class Button;

/// Small routines that every subsystem uses. Those that take a Ref do nothing for an empty one.
class ToolKit {
public:
    /// Shows or hides a node, or a component's node.
    template <class T>
    static void SetActive(Ref<T> target, bool active) {
        if (!target) return;
        if constexpr (std::is_same_v<T, Node>) {
            target->SetActive(active);
        } else {
            target->GetNode().SetActive(active);
        }
    }
    template <class T>
    static void Activate(Ref<T> target) {
        SetActive(target, true);
    }
    template <class T>
    static void Deactivate(Ref<T> target) {
        SetActive(target, false);
    }

    /// A tap plays the click and then runs `action`, for as long as `owner` lives.
    static void AddListener(Ref<Button> btn, Owner owner, std::function<void()> action,
                            bool removeAllListeners = false);
    /// The children still count until the end of the frame.
    static void DestroyAllChildren(Ref<Node> parent);
    static void ResetTrans(Ref<Node> node);

    /// True `rate` times in a hundred.
    static bool IsInRange(int rate);
    static bool RandomBool();

    static bool CompDisV3Smaller(Vec3 a, Vec3 b, float dis) { return SqrLength(a - b) < dis * dis; }
    /// Turns `self` about the vertical axis by the share `smooth` of the way.
    static void LookAtTarget(Node& self, const Node& target, float smooth);
    /// The node's local angles, moved the short way towards `targetEuler` and not wrapped.
    static Vec3 LerpEulerAngle(const Node& targetTrans, Vec3 targetEuler, float smooth);
};

}  // namespace Dunvark
