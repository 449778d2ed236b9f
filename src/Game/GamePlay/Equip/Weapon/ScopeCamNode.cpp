/*
 * Switches a sight's camera and its two lens nodes together, so that exactly one lens is chosen:
 * the live picture while aiming through a magnifying sight, the black one otherwise.
 */
#include "Game/GamePlay/Equip/Weapon/ScopeCamNode.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(ScopeCamNode);

void ScopeCamNode::DeclareFields(Fields& fields) {
    FIELD(ScopeCam);
    FIELD(CamRenderGo);
    FIELD(BlackRenderGo);
    FIELD(CurAimSightType);
    FIELD(IsIronSightHasScope);
}

void ScopeCamNode::UpdateAimOtherAction(bool isAiming, AimSightType aimSightType) {
    const bool showsPicture = isAiming && Magnifies(aimSightType);
    ToolKit::SetActive(ScopeCam, showsPicture);
    ToolKit::SetActive(CamRenderGo, showsPicture);
    ToolKit::SetActive(BlackRenderGo, !showsPicture);
}

bool ScopeCamNode::Magnifies(AimSightType mounted) const {
    if (mounted == AimSightType::IronSight) return IsIronSightHasScope;
    // The mounted sight must be this node's own: one set to Acog_x2 stays black while Sniper_x6 is
    // mounted.
    return mounted == CurAimSightType && (mounted == AimSightType::Acog_x2 || mounted == AimSightType::Sniper_x6);
}

}  // namespace Dunvark
