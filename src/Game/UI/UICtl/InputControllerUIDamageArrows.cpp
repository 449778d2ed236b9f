/*
 * Shows a brief arrow for a hit on the player, using the victim, the attacker and the camera.
 * Arrows are pooled: a hit takes a spare from the cache node, or has one made when the cache is
 * empty, and a timer later hides the arrow and passes it the cache node.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/UI/Other/DamageIndicator.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

constexpr int maxHitIndicatorCount = 5;  // arrows at once
constexpr float ArrowSeconds = 1;

}  // namespace

void InputControllerUI::OnPlayerBeHit(Ref<Node> victim, int hitSourceCharacterUID, Ref<Camera> cam) {
    Node& shown = view.rectDamageIndicatorParent->GetNode();
    // The live arrows are counted as children, so with five showing, a sixth hit is dropped, not
    // queued.
    if (shown.ChildCount() >= maxHitIndicatorCount || !victim || !cam) return;
    const Ref<CharacterBase> source = AIMgr::Instance().GetAI(hitSourceCharacterUID);
    if (!source) return;

    const Ref<Node> spares = &view.rectDamageIndicatorCache->GetNode();
    if (spares->ChildCount() == 0) Instantiate(view.imgDamageIndicator->GetNode(), spares);
    const Ref<DamageIndicator> arrow = spares->Child(0).Get<DamageIndicator>();
    arrow->GetNode().SetParent(&shown, Keep::LocalPose);
    arrow->GetNode().SetActive(true);
    arrow->SetHitData(victim, &source->GetNode(), cam);
    After(*this, ArrowSeconds, [arrow, spares] {
        arrow->GetNode().SetActive(false);
        arrow->ClearData(spares);
    });
}

}  // namespace Dunvark
