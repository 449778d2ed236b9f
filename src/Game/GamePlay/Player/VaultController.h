#pragma once

#include <optional>

#include "Engine/Physics/Queries.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Routine.h"

namespace Dunvark {

class LimbSolver;
class PlayerRootDataBind;

/// Takes the player over an obstacle that has a VaultTrigger, with his left hand on it.
class VaultController : public Component {
public:
    float vaultDis = 1;  ///< m that he looks ahead
    LayerMask canVaultLayer;
    bool isClimbing = false;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    /// Whether a marked obstacle is straight ahead, on any layer.
    bool CheckIsRayHitVaultTrigger() const;
    bool GetVaultOverHandIkWeightIsZero() const;

private:
    std::optional<Hit> LookAhead(LayerMask layers) const;
    /// With `--editor`, shows the ray of LookAhead in red.
    void DrawLookAhead();
    Routine Move(float speed, Vec3 endOffset);
    Routine BlendHand(float speed);

    Ref<PlayerRootDataBind> rootDataBind;
    Ref<LimbSolver> leftHandLimbIk;
    RoutineHandle handBlend_;
};

}  // namespace Dunvark
