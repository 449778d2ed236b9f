#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Animator;
class Camera;
class GrapplingHook;
class LimbSolver;
class MyCharacterController;
class MyMouseLook;
class ParticleSystem;
class PlayerInputController;
class PlayerLogic;
class VaultController;
class WeaponBase;
class WeaponRecoil;
class WeaponSlot;
struct Material;

/// The hub on the player's root, through which his components reach one another. The template fills it.
class PlayerRootDataBind : public Component {
public:
    Ref<Animator> playerFpAnimator;      ///< the arms and the weapon
    Ref<Animator> playerActionAnimator;  ///< the arms' jump, landing and vault
    Ref<Animator> jumpLandCamAnimator;

    Ref<Node> cameraPivot;         ///< carries the eyes' height
    Ref<Node> cameraRecoilHolder;  ///< takes the pitch
    Ref<Node> cameraParentTrans;
    Ref<Node> vaultlLeftHandIkTrans;
    Ref<Node> weaponAimOffsetTrans;
    Ref<Node> weaponAttachmentOffsetTrans;
    Ref<Node> playerCrouchOffsetTrans;
    Ref<Node> forwardDetectTransTrans;
    Ref<Node> jumpLandAnmTrans;

    Ref<GrapplingHook> grapplingHook;
    Ref<VaultController> vaultController;
    Ref<WeaponSlot> weaponSlot;
    Ref<MyCharacterController> myCharacterController;
    Ref<MyMouseLook> myMouseLook;
    Ref<PlayerInputController> playerInputController;
    Ref<WeaponRecoil> weaponRecoil;
    Ref<PlayerLogic> playerLogic;

    Ref<Camera> weaponCam;
    Ref<Camera> mainCam;
    Ref<Camera> weaponScopeCam;
    Ref<Camera> noRenderCam;  ///< projects the HUD's markers and arrows

    Ref<Node> fpGrappleHookMeshTrans;  ///< the hook's head
    Ref<Node> fpHookLimbIkTarget;
    Ref<ParticleSystem> fpHookFlyVfx;
    Ref<Animator> fpHookFlyPlayerAnmt;
    Ref<LimbSolver> fpHookLeftHandLimbIk_Upperarm_l;
    float maxHookDis = 100;  ///< m
    LayerMask hookCheckLayerMask;
    LayerMask autoFireRaykLayerMask;

    Ref<Node> playerArmRenderer;  ///< every model below it takes the team's material
    AssetRef<Material> blueTeamFpMat;
    AssetRef<Material> redTeamFpMat;

    void DeclareFields(Fields& fields) override;

    /// Empty while he holds nothing.
    Ref<WeaponBase> WeaponInHand() const;
};

}  // namespace Dunvark
