#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class PlayerRootDataBind;

/// Rolls the weapon into a strafe.
class WeaponMoveRotSway : public Component {
public:
    bool enableMoveRot = true;
    float slowActionMoveMul = 0.25f;  ///< while aiming
    float rotSmoothAmount = 10;       ///< 1/s
    float maxRotAmount = 5;           ///< degrees
    float inputSpeedAmount = 5;       ///< degrees for a unit of input

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    float moveSwayXMul = 1;
    Quat initialRotation = NoRotation;
    Ref<PlayerRootDataBind> rootDataBind;
};

}  // namespace Dunvark
