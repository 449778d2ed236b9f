#pragma once

#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class PlayerRootDataBind;
class WeaponBase;

/// Turns keys and the HUD's events into weapon, hook and slide actions.
class PlayerInputController : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// 0 to 3: main, assist, explosive, special.
    void ChangeWeapon(int index);

private:
    void PollWeapon(WeaponBase& weapon);
    void PollLoadout();
    void PollMeleeAndHook(WeaponBase& weapon);
    void DoReload(WeaponBase& weapon);

    void OnSingleShotFire();
    void OnReload();
    void OnTriggerRunSlide();
    void OnUseHook();
    void OnChangeWeapon(int index) { ChangeWeapon(index); }
    void OnVehicleDriveStateChange(bool entering);

    Ref<PlayerRootDataBind> rootDataBind;
    EventListeners listeners_;
};

}  // namespace Dunvark
