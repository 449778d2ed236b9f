#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class PlayerRootDataBind;
class Template;
class WeaponBase;

/// The player's loadout: three weapons, a hand grenade and a special item.
class WeaponSlot : public Component {
public:
    /// The share of the supply boxes' cooldown that is left.
    static inline float SpecialWeaponCDProgress = 0;

    std::vector<Ref<WeaponBase>> weaponSrcList;  ///< in the order of loading
    Ref<WeaponBase> nowUsingWeapon;
    int weaponSlotIdx = 0;  ///< 0 main, 1 assist, 2 explosive
    int maxThrowGrenadeCount = 1;
    int curThrowGrenadeCount = 1;
    bool isThrowingGrenade = false;
    bool IsInSpecialWeaponCD = false;
    float SpecialWeaponCDTime = 30;  ///< s

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    const std::string& Weapon1Name() const { return names_[0]; }
    const std::string& Weapon2Name() const { return names_[1]; }
    const std::string& Weapon3Name() const { return names_[2]; }
    const std::string& Weapon4Name() const { return names_[3]; }
    Ref<WeaponBase> CurUsingWeapon() const { return nowUsingWeapon; }
    bool IsThrowingGrenade() const { return isThrowingGrenade; }
    static bool IsSpecialWeapon(std::string_view name);

    void ChangeWeapon(int targetWeaponSlotIdx);
    /// Empty for a slot without a spawned weapon.
    Ref<WeaponBase> GetWeapon(int targetWeaponSlotIdx) const;
    void SetCurUsingWeapon(Ref<WeaponBase> weapon);

    bool IsAllEquipedWeaponsAmmoFull() const;
    void RefillAllEquipedWeaponsAmmo();

private:
    static constexpr int SpecialSlotIdx = 3;

    void LoadWeapon(int slotIdx);
    void SpawnWeapon(int slotIdx, const Template& source);
    /// Logs a saved name that is no weapon, and arms the slot with its default.
    void ReplaceUnknownWeapon(int slotIdx);
    void DrawWeapon(int slotIdx);

    bool AreHandsFree() const;
    Vec3 ThrowDirection() const;
    void OnTryUseGrenade();
    void OnThrowGrenadeSuccess();
    void OnTryUseSpecialWeapon();
    void TryThrowBox(std::string_view cooldownText);
    void ThrowBox(const Template& source);

    Ref<PlayerRootDataBind> rootDataBind;
    std::array<std::string, SpecialSlotIdx + 1> names_;
    EventListeners listeners_;
};

}  // namespace Dunvark
