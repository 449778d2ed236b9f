/*
 * Gathers the references to the player's parts, so that a component need look up only this one.
 * PlayerLogic, MyMouseLook and PlayerInputController fetch it in OnCreate and reach the rest
 * through it later. Apart from WeaponInHand it only holds data.
 */
#include "Game/GamePlay/Player/PlayerRootDataBind.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerInputController.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Player/VaultController.h"
#include "Game/GamePlay/Player/WeaponRecoil.h"

namespace Dunvark {

REGISTER_COMPONENT(PlayerRootDataBind);

void PlayerRootDataBind::DeclareFields(Fields& fields) {
    // A new member needs a line here as well. One left out would keep its initial value, such as
    // an empty Ref, or 100 for maxHookDis.
    FIELD(playerFpAnimator);
    FIELD(playerActionAnimator);
    FIELD(jumpLandCamAnimator);
    FIELD(cameraPivot);
    FIELD(cameraRecoilHolder);
    FIELD(cameraParentTrans);
    FIELD(vaultlLeftHandIkTrans);
    FIELD(weaponAimOffsetTrans);
    FIELD(weaponAttachmentOffsetTrans);
    FIELD(playerCrouchOffsetTrans);
    FIELD(forwardDetectTransTrans);
    FIELD(jumpLandAnmTrans);
    FIELD(grapplingHook);
    FIELD(vaultController);
    FIELD(weaponSlot);
    FIELD(myCharacterController);
    FIELD(myMouseLook);
    FIELD(playerInputController);
    FIELD(weaponRecoil);
    FIELD(playerLogic);
    FIELD(weaponCam);
    FIELD(mainCam);
    FIELD(weaponScopeCam);
    FIELD(noRenderCam);
    FIELD(fpGrappleHookMeshTrans);
    FIELD(fpHookLimbIkTarget);
    FIELD(fpHookFlyVfx);
    FIELD(fpHookFlyPlayerAnmt);
    FIELD(fpHookLeftHandLimbIk_Upperarm_l);
    FIELD(maxHookDis);
    FIELD(hookCheckLayerMask);
    FIELD(autoFireRaykLayerMask);
    FIELD(playerArmRenderer);
    FIELD(blueTeamFpMat);
    FIELD(redTeamFpMat);
}

// Looked up on each call, because the slot's weapon changes. An unbound slot also gives an empty
// result, so callers have one test to make: without a weapon the input controller stops polling
// and MyMouseLook scales its turn to 0.
Ref<WeaponBase> PlayerRootDataBind::WeaponInHand() const { return weaponSlot ? weaponSlot->nowUsingWeapon : nullptr; }

}  // namespace Dunvark
