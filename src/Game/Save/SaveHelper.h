#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "Engine/Widgets/Signal.h"
#include "Game/Save/PlayerSaveData.h"
#include "Game/Save/SettingSaveData.h"

namespace Dunvark {

struct ShopCfg;

/// The rules of progress and settings. A query reads the save file and a change writes it.
/// A change returns false when it was refused or could not be saved; progress then raises no event and plays no sound.
class SaveHelper {
public:
    static constexpr int MinLevelUpNeedExp = 180;
    static constexpr int LevelUpNeedExpGrowth = 120;
    static constexpr int MaxPlayerLevel = 100;
    static constexpr int MaxLevelStarNeedExp = 8550;
    static constexpr float CurrencySoundVolume = 0.7f;

    /// Saves a default record when there is none to read.
    static PlayerSaveData GetPlayerSaveData();
    static bool SavePlayerData(const PlayerSaveData& data, bool triggerSaveEvent);
    /// Makes several changes as one save, so that all of them hold or none. Raises OnDataSaved, then OnCurrencyChange
    /// and OnPlayerExpChange if those amounts changed.
    static bool ChangePlayerData(const std::function<void(PlayerSaveData&)>& change);
    /// Adds to an amount, which stays between 0 and the largest int.
    static void AddAmount(int& amount, int count);

    // Currencies, experience, booster cards and flags. A negative count spends.
    static bool ChangePlayerGold(int count, bool playSfx);
    static bool ChangePlayerGem(int count, bool playSfx);
    static bool ChangePlayerExp(int count);
    static bool ChangePlayerGemAddCard(int count);
    static bool ChangePlayerGoldAddCard(int count);
    static bool ChangePlayerExpAddCard(int count);
    static bool SetUseAddGemCard(bool use);
    static bool SetUseAddGoldCard(bool use);
    static bool SetUseAddExpCard(bool use);
    static bool SetPlayerHasBuyStarterGift();
    static bool SetPlayerHasReadGuide();

    static int GetPlayerGold() { return GetPlayerSaveData().Gold; }
    static int GetPlayerGem() { return GetPlayerSaveData().Gem; }
    static int GetPlayerExp() { return GetPlayerSaveData().PlayerExp; }
    static int GetPlayerGemAddCard() { return GetPlayerSaveData().GemAddCard; }
    static int GetPlayerGoldAddCard() { return GetPlayerSaveData().GoldAddCard; }
    static int GetPlayerExpAddCard() { return GetPlayerSaveData().ExpAddCard; }
    static bool GetUseAddGemCard() { return GetPlayerSaveData().UseAddGemCard; }
    static bool GetUseAddGoldCard() { return GetPlayerSaveData().UseAddGoldCard; }
    static bool GetUseAddExpCard() { return GetPlayerSaveData().UseAddExpCard; }
    static int GetPlayerHasBuyStarterGift() { return GetPlayerSaveData().HasBuyStarterGift; }
    static int GetPlayerHasReadGuide() { return GetPlayerSaveData().HasReadGuide; }

    // Weapons, sights and skins. What costs nothing is owned.
    static std::string GetDefaultWeaponName(WeaponIndexType slot);
    static bool IsUnlockedWeapon(const std::string& weaponUName);
    static bool UnlockWeapon(const std::string& weaponUName);
    /// Gives an empty slot its default weapon.
    static std::string GetEquipedWeaponName(WeaponIndexType slot);
    static bool SaveEquipedWeapon(WeaponIndexType slot, const std::string& weaponName);
    static bool IsUnlockedAttachmentOrSkin(const std::string& weaponUName,
                                           const std::string& weaponAttachmentOrSkinUName);
    static bool UnlockAttachmentOrSkin(const std::string& weaponUName, const std::string& weaponAttachmentOrSkinUName);
    static bool IsEquippedAttachmentOrSkin(const std::string& weaponUName, const std::string& attachmentOrSkinUName);
    static bool SaveEquipAttachment(const std::string& weaponUName, const std::string& weaponAttachmentUName);
    /// Takes off whichever sight is mounted.
    static bool SaveUnEquipAttachment(const std::string& weaponUName, const std::string& weaponAttachmentUName);
    static AimSightType GetAimSightAttachmentType(const std::string& weaponUName);
    /// Pays for an item and unlocks it in one save; a sight or skin is bought for `weaponUName`. Refuses what is owned
    /// already or costs more than the player has. Plays no sound.
    static bool BuyItem(const ShopCfg& item, const std::string& weaponUName = {});

    // Levels, and the stars that follow the top level.
    static int GetPlayerLevelByExp(int totalExp);
    static int GetPlayerLevel() { return GetPlayerLevelByExp(GetPlayerExp()); }
    static int GetPlayerMaxLevel() { return MaxPlayerLevel; }
    static int GetNeedExpPerStar() { return MaxLevelStarNeedExp; }
    /// The largest int at the top level.
    static int GetNeedExpToNextLevel(int level);
    static int GetLevelStartTotalExp(int level);
    static int GetMaxLevelStartTotalExp() { return GetLevelStartTotalExp(MaxPlayerLevel); }
    /// Both amounts are 0 at the top level.
    static void GetPlayerLevelProgress(int& level, int& curLevelExp, int& needExp);
    static float GetPlayerLevelProgress01();
    static int GetMaxLevelOverflowExp(int totalExp);
    static int GetPlayerStarCount() { return GetPlayerStarCountByExp(GetPlayerExp()); }
    static int GetPlayerStarCountByExp(int totalExp);
    static void GetPlayerStarProgress(int& starCount, int& curStarExp, int& needExp);
    static float GetPlayerStarProgress01();

    // Settings.
    /// Connect when enabled, disconnect when disabled. Heard even when the file could not be written.
    static inline Signal<const SettingSaveData&> OnSettingDataSaved;

    /// Always in range; a missing or mended record is saved.
    static SettingSaveData GetSettingSaveData();
    /// True when it had to bring a value into range.
    static bool NormalizeSettingData(SettingSaveData& data);
    static bool SaveSettingData(SettingSaveData data, bool triggerSaveEvent);
    /// Between these, saved settings take effect and are read back, but reach the file only when the last hold ends:
    /// a write waits for the disk, which is too slow for every frame of a drag.
    static void HoldSettingWrites();
    static void ReleaseSettingWrites();
    static bool ResetAllSensitivitySetting(bool triggerSaveEvent);

    // The limits that the rules and the users of the settings keep to. `min` is not above `max`.
    static float Clamp(float value, float min, float max) { return std::clamp(value, min, max); }
    static int Clamp(int value, int min, int max) { return std::clamp(value, min, max); }
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static bool MathfApproximately(float a, float b);
};

}  // namespace Dunvark
