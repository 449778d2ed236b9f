#pragma once

#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Camera;

/// Keeps GameHelper::IsRayCheckHitEnemy, which turns the crosshair red.
class CheckRayHitEnemyMark : public Component {
public:
    // Kept for the process, as the flag is: the mask of the latest mark to start, and the game time until which a hit
    // holds the flag up.
    static inline LayerMask RaykLayerMaskStd;
    static inline double checkIsRayHitEnemyTimer = 0;  ///< the game time at which the flag drops

    LayerMask RaykLayerMask;

    void DeclareFields(Fields& fields) override;
    void OnStart() override { RaykLayerMaskStd = RaykLayerMask; }
    void OnFrame() override;

    /// To be called every frame with the camera that the player aims through.
    static void CheckIsRayCheckHitEnemyFlag(Ref<Camera> camera);

private:
    static void ExpireFlag();

    static constexpr float checkIsRayHitEnemyDuration = 0.175f;  ///< s that the flag holds after an enemy was seen
};

}  // namespace Dunvark
