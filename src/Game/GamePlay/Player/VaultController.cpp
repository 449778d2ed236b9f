/*
 * Carries the player over an obstacle found by a ray at chest height. OnFrame checks the keys and
 * the ray, then starts two routines at the obstacle's speed: Move shifts the player along a
 * straight line, and BlendHand raises and lowers the weight of the left hand's solver. isClimbing
 * blocks a new vault during Move only, so the hand may still be on its way back when the next one
 * starts.
 */
#include "Game/GamePlay/Player/VaultController.h"

#include "Engine/Animation/LimbSolver.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/EditorLines.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/VaultTrigger.h"

namespace Dunvark {
namespace {

constexpr float ChestHeight = 1;  // m
/// The hand's weight rises by this much over a vault. What is above 1 makes it rest on the obstacle for a while.
constexpr float HandBlendSpan = 1.5f;
constexpr Color LookAheadColor{1, 0, 0, 1};

}  // namespace

REGISTER_COMPONENT(VaultController);

void VaultController::DeclareFields(Fields& fields) {
    FIELD(vaultDis);
    FIELD(canVaultLayer);
}

void VaultController::OnCreate() {
    rootDataBind = GetNode().Get<PlayerRootDataBind>();
    leftHandLimbIk = GetNode().GetInChildren<LimbSolver>();
    DrawLookAhead();
}

void VaultController::DrawLookAhead() {
    const Vec3 chest = Axis::Up * ChestHeight;
    const Ref<Line> ray = EditorLines::Path(GetNode(), {chest, chest + Axis::Forward * vaultDis}, LookAheadColor);
    // Exactly where the ray is cast, not lifted off the ground as outlines are.
    if (ray) ray->GetNode().SetLocalPosition(Vec3(0));
}

void VaultController::OnFrame() {
    const InputMgr& input = InputMgr::Instance();
    // The vault key must go down in this very frame, while the forward key need only be held.
    if (isClimbing || !input.GetKeyDown_Vault() || !input.GetKey_ForwardMove()) return;
    const std::optional<Hit> hit = LookAhead(canVaultLayer);
    if (!hit) return;
    const Ref<WeaponBase> weapon = rootDataBind->WeaponInHand();
    if (weapon && weapon->isReloading) weapon->InterruptReload();
    const Ref<VaultTrigger> obstacle = hit->node->Get<VaultTrigger>();
    if (!obstacle) return;

    StartRoutine(*this, Move(obstacle->vaultSpeed, obstacle->endPosition));
    if (!weapon) return;
    // The hand's target depends on the weapon carried; with empty hands the function has returned
    // and the hand is not blended.
    rootDataBind->vaultlLeftHandIkTrans->SetLocalPosition(weapon->weaponProperty->vaultHandPos);
    // A blend lasts twice as long as the move, so one from the last vault may still run. Two at
    // once would both write the weight.
    handBlend_.Stop();
    handBlend_ = StartRoutine(*this, BlendHand(obstacle->vaultSpeed));
}

void VaultController::OnDisable() {
    // Stopped routines don't reach their last lines, so the flag and the hand's weight are put
    // back here. Otherwise isClimbing could stay set and block all later vaults.
    StopRoutines(*this);
    isClimbing = false;
    leftHandLimbIk->SetPositionWeight(0);
}

bool VaultController::CheckIsRayHitVaultTrigger() const {
    const std::optional<Hit> hit = LookAhead(DefaultQueryLayers);
    return hit && hit->node->Get<VaultTrigger>();
}

bool VaultController::GetVaultOverHandIkWeightIsZero() const {
    return leftHandLimbIk->PositionWeight() == 0 && leftHandLimbIk->RotationWeight() == 0;
}

std::optional<Hit> VaultController::LookAhead(LayerMask layers) const {
    return CastRay(GetNode().Position() + Axis::Up * ChestHeight, GetNode().Forward(), vaultDis, layers);
}

Routine VaultController::Move(float speed, Vec3 endOffset) {
    isClimbing = true;
    rootDataBind->grapplingHook->CancelHook();
    rootDataBind->myCharacterController->StopRunSlide();
    rootDataBind->myCharacterController->PlayVaultAnimation();
    const Vec3 start = GetNode().Position();
    // Only y and z of the offset count. The end is fixed at the start, so turning during the vault
    // does not bend the path.
    const Vec3 end = start + GetNode().Up() * endOffset.y + GetNode().Forward() * endOffset.z;
    for (float t = 0; t < 1;) {
        // Progress is a share of the vault, not metres: a speed of 2 finishes in half a second,
        // however far the end is.
        t += Time().Delta() * speed;
        GetNode().SetPosition(Lerp(start, end, t));
        co_yield Wait::NextFrame();
    }
    isClimbing = false;
}

Routine VaultController::BlendHand(float speed) {
    // Starts from the present weight, so that a hand still coming back from the last vault does
    // not jump.
    const float from = leftHandLimbIk->PositionWeight();
    // On to the obstacle during the vault (0..1), and back in as long again (1..2).
    for (float t = 0; t < 2;) {
        t += Time().Delta() * speed;
        // From 0, the weight reaches 1 at t = 2/3, peaks near 1.5 and is back at 1 at t = 4/3.
        const float vaultHandIkWeaightTimer = t < 1 ? from + t * HandBlendSpan : (2 - t) * HandBlendSpan;
        leftHandLimbIk->SetPositionWeight(vaultHandIkWeaightTimer);
        co_yield Wait::NextFrame();
    }
}

}  // namespace Dunvark
