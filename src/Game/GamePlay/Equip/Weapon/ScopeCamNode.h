#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"

namespace Dunvark {

class Camera;

/// Runs a magnifying sight's camera only while the player looks through it.
class ScopeCamNode : public Component {
public:
    Ref<Camera> ScopeCam;
    Ref<Node> CamRenderGo;    ///< the lens with the camera's picture
    Ref<Node> BlackRenderGo;  ///< the lens without it
    AimSightType CurAimSightType = AimSightType::IronSight;
    bool IsIronSightHasScope = false;

    void DeclareFields(Fields& fields) override;

    void UpdateAimOtherAction(bool isAiming, AimSightType aimSightType);

private:
    bool Magnifies(AimSightType mounted) const;
};

}  // namespace Dunvark
