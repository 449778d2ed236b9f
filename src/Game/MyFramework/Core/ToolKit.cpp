/*
 * Stateless helpers for buttons, nodes, chance and turning, each usable without the others.
 */
#include "Game/MyFramework/Core/ToolKit.h"

#include "Engine/Core/Random.h"
#include "Engine/Widgets/Button.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark {

void ToolKit::AddListener(Ref<Button> btn, Owner owner, std::function<void()> action, bool removeAllListeners) {
    if (!btn) return;
    // Clears every listener on the button, including those of other owners.
    if (removeAllListeners) btn->onClick.Clear();
    btn->onClick.Connect(owner, [action = std::move(action)] {
        SoundMgr::Instance().PlayUISound("click");
        if (action) action();
    });
}

void ToolKit::DestroyAllChildren(Ref<Node> parent) {
    if (!parent) return;
    // Runs backwards, so the remaining indices hold even if a child leaves the list at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) parent->Child(i).Destroy();
}

void ToolKit::ResetTrans(Ref<Node> node) {
    if (!node) return;
    node->SetLocalPose(Vec3(0), NoRotation);
    node->SetLocalScale(Vec3(1));
}

// A rate of 0 or less fails and 100 or more succeeds without a draw; 30 succeeds when the draw is
// 30 or lower.
bool ToolKit::IsInRange(int rate) { return rate > 0 && (rate >= 100 || rate >= Rng().Range(1, 101)); }

bool ToolKit::RandomBool() { return Rng().Value() > 0.5f; }

void ToolKit::LookAtTarget(Node& self, const Node& target, float smooth) {
    const Vec3 way = Flat(target.Position() - self.Position());
    // A target straight above or below gives no direction to face, so the node keeps its rotation.
    if (Length(way) >= TinyLength) self.SetRotation(Lerp(self.Rotation(), LookRotation(way), smooth));
}

Vec3 ToolKit::LerpEulerAngle(const Node& targetTrans, Vec3 targetEuler, float smooth) {
    Vec3 angles = targetTrans.LocalEuler();
    // From 350 to 10 the short way is +20, so a smooth of 0.5 gives 360.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += DeltaAngle(angles[axis], targetEuler[axis]) * Clamp01(smooth);
    return angles;
}

}  // namespace Dunvark
