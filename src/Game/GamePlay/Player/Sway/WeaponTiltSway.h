#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class PlayerRootDataBind;

/// Turns the weapon so that it lags behind the view and leans into a strafe.
class WeaponTiltSway : public Component {
public:
    float slowDownViewMul = 0.05f;    ///< on both amounts while aiming
    float slowDownMoveMul = 0.1f;     ///< on the strafe's share while aiming
    float baseRotationAmount = 5;     ///< degrees for a unit of input
    float baseMaxRotationAmount = 6;  ///< degrees
    float baseMoveSwayXMul = 1;
    float smoothAmount = 10;  ///< 1/s
    bool useRotationX = true;
    bool useRotationY = true;
    bool useRotationZ = true;
    bool useRotationMoveX = true;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Vec3 SwayAngles(bool aiming) const;

    Quat initialRotation = NoRotation;
    Ref<PlayerRootDataBind> rootDataBind;
};

}  // namespace Dunvark
