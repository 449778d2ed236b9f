#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class PlayerRootDataBind;

/// Pushes the view during a burst and brings it back afterwards, less what the player has pulled back himself.
/// Pairs are (pitch, yaw) in degrees.
class WeaponRecoil : public Component {
public:
    float resetHorRecoilOffset = 0.1f;  ///< the yaw left to restore at which a burst is over
    float recoilRecoverSpeed = 1.5f;
    Curve recoilRecoverCurve;  ///< the recovery's pace over its progress, 0..1

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// For every shot.
    void StartRecoil();
    void StopRecoil();
    void ResetContinuouslyFireTimes() { continuouslyFireTimes = 0; }

private:
    /// This frame's push.
    Vec2 GetRecoilData() const;
    void AddRecoil();
    void RemoveRecoil();

    Ref<PlayerRootDataBind> rootDataBind;
    bool isRecoilActive = false;
    bool isRemoveRecoil = false;
    bool isMouseHorMoveOnAddRecoil = false;  ///< he turned during the burst, so the yaw is his to keep
    int continuouslyFireTimes = 0;
    float recoilFrameRemove = 0;
    Vec2 recoilToAdd{0};  ///< still to be restored
    Vec2 recoilToAddStart{0};
    EventListeners listeners_;
};

}  // namespace Dunvark
