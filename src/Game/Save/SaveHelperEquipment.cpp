/*
 * Keeps what the player owns, carries and has mounted, all by shop item name. An item is owned if
 * the shop lists it at price 0 or the save lists it as unlocked, so free items need no entry.
 * Mounted sights and skins sit in WeaponInfoList, where a weapon may have several records; changes
 * fold them into one first, while queries look through them all. BuyItem joins the ownership rules
 * to the purse and writes both in one save.
 */
#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

namespace {

using WeaponInfos = std::vector<WeaponInfoSaveData>;

constexpr WeaponAttachmentType Sight = WeaponAttachmentType::AimSight;
// Serves both as the default for a single slot and as the whole loadout of a player who has none.
constexpr std::pair<WeaponIndexType, const char*> DefaultLoadout[] = {
    {WeaponIndexType::MainWeapon, "M4"},
    {WeaponIndexType::AssistWeapon, "Glock"},
    {WeaponIndexType::ExplosiveWeapon, "EGLM"},
    {WeaponIndexType::SpecialWeapon, "AmmoBox"},
};

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// False when the name was there already.
bool AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (Contains(names, name)) return false;
    names.push_back(name);
    return true;
}

bool CanMount(const std::string& weaponUName, const std::string& sightUName) {
    const ShopCfg* item = ConfigMgr::Instance().GetShopCfgByName(sightUName);
    return !weaponUName.empty() && !sightUName.empty() && item && item->ShopType == ShopCfg::AimSight;
}

/// Folds a weapon's records into its first, which it returns; null when the weapon has none.
WeaponInfoSaveData* MergeRecords(WeaponInfos& infos, const std::string& weaponUName) {
    // The first record wins: map::merge brings over only the keys it lacks, and a skin name is
    // taken only where it has none. The result points into the list, so it holds only until the
    // list grows or shrinks.
    const auto first = std::ranges::find(infos, weaponUName, &WeaponInfoSaveData::WeaponUName);
    if (first == infos.end()) return nullptr;
    // Runs backwards, so an erase never moves `first`. With records A, B, A the last A is folded
    // in and erased, which leaves `other` at the end; the step back then reaches B, and the next
    // one stops at the first A. Among later duplicates, the last has precedence.
    for (auto other = infos.end() - 1; other != first; --other) {
        if (other->WeaponUName != weaponUName) continue;
        first->AttachmentDic.merge(other->AttachmentDic);
        if (first->WeaponSkinName.empty()) first->WeaponSkinName = other->WeaponSkinName;
        other = infos.erase(other);
    }
    return &*first;
}

}  // namespace

std::string SaveHelper::GetDefaultWeaponName(WeaponIndexType slot) {
    for (const auto& [defaultSlot, name] : DefaultLoadout) {
        if (defaultSlot == slot) return name;
    }
    // A slot outside the table, such as None, has no default.
    return {};
}

bool SaveHelper::IsUnlockedWeapon(const std::string& weaponUName) {
    if (weaponUName.empty()) return false;
    // The type must match too, so a free item of another kind with the same name does not unlock a
    // weapon. A free weapon is answered without reading the save.
    const bool isFree = std::ranges::any_of(ConfigMgr::Instance().ShopCfgDic, [&](const ShopCfg& row) {
        return row.ShopType == ShopCfg::Weapon && row.UName == weaponUName && row.Price == 0;
    });
    return isFree || Contains(GetPlayerSaveData().UnlockedWeaponList, weaponUName);
}

bool SaveHelper::UnlockWeapon(const std::string& weaponUName) {
    if (weaponUName.empty()) return false;
    PlayerSaveData data = GetPlayerSaveData();
    // A weapon that is already in the list counts as success and causes no write.
    return !AddOnce(data.UnlockedWeaponList, weaponUName) || SavePlayerData(data, true);
}

std::string SaveHelper::GetEquipedWeaponName(WeaponIndexType slot) {
    PlayerSaveData data = GetPlayerSaveData();
    auto& equipped = data.EquipedWeaponDic;
    // A null in a hand-edited file reads as an empty name.
    if (!equipped.contains(slot) || (equipped[slot].empty() && slot != WeaponIndexType::None)) {
        // A player with no loadout gets all four defaults at once; otherwise only the slot asked
        // for is filled. The name is returned even if the save fails, and the next call then tries
        // again.
        if (equipped.empty()) equipped.insert(std::begin(DefaultLoadout), std::end(DefaultLoadout));
        equipped[slot] = GetDefaultWeaponName(slot);
        SavePlayerData(data, false);
    }
    return equipped[slot];
}

bool SaveHelper::SaveEquipedWeapon(WeaponIndexType slot, const std::string& weaponName) {
    PlayerSaveData data = GetPlayerSaveData();
    // The name is stored as given. An empty one is replaced by the default at the next
    // GetEquipedWeaponName, except for None.
    data.EquipedWeaponDic[slot] = weaponName;
    return SavePlayerData(data, false);
}

bool SaveHelper::IsUnlockedAttachmentOrSkin(const std::string& weaponUName,
                                            const std::string& weaponAttachmentOrSkinUName) {
    if (weaponUName.empty() || weaponAttachmentOrSkinUName.empty()) return false;
    // Any row of that name at price 0 counts, whatever its type, and then it is owned for every
    // weapon.
    const bool isFree = std::ranges::any_of(ConfigMgr::Instance().ShopCfgDic, [&](const ShopCfg& row) {
        return row.UName == weaponAttachmentOrSkinUName && row.Price == 0;
    });
    // Indexing a weapon with no entry adds an empty list to a temporary copy only; nothing is
    // saved.
    return isFree ||
           Contains(GetPlayerSaveData().UnlockedWeaponAttachmentAndSkinDic[weaponUName], weaponAttachmentOrSkinUName);
}

bool SaveHelper::UnlockAttachmentOrSkin(const std::string& weaponUName,
                                        const std::string& weaponAttachmentOrSkinUName) {
    if (weaponUName.empty() || weaponAttachmentOrSkinUName.empty()) return false;
    PlayerSaveData data = GetPlayerSaveData();
    // As with weapons, an entry that is already there is a success without a write, but this save
    // raises no event.
    return !AddOnce(data.UnlockedWeaponAttachmentAndSkinDic[weaponUName], weaponAttachmentOrSkinUName) ||
           SavePlayerData(data, false);
}

bool SaveHelper::IsEquippedAttachmentOrSkin(const std::string& weaponUName, const std::string& attachmentOrSkinUName) {
    const ShopCfg* item = ConfigMgr::Instance().GetShopCfgByName(attachmentOrSkinUName);
    if (weaponUName.empty() || attachmentOrSkinUName.empty() || !item) return false;
    // Looks at each record of the weapon, as duplicates are not folded here. The indexing below
    // may add an empty sight to this copy; it cannot match, since empty names were refused above.
    for (WeaponInfoSaveData& info : GetPlayerSaveData().WeaponInfoList) {
        if (info.WeaponUName != weaponUName) continue;
        if (item->ShopType == ShopCfg::AimSight && info.AttachmentDic[Sight] == attachmentOrSkinUName) return true;
        if (item->ShopType == ShopCfg::Skin && info.WeaponSkinName == attachmentOrSkinUName) return true;
    }
    return false;
}

bool SaveHelper::SaveEquipAttachment(const std::string& weaponUName, const std::string& weaponAttachmentUName) {
    if (!CanMount(weaponUName, weaponAttachmentUName)) return false;
    PlayerSaveData data = GetPlayerSaveData();
    WeaponInfoSaveData* info = MergeRecords(data.WeaponInfoList, weaponUName);
    // A new record is added only when the weapon had none, so no earlier pointer into the list is
    // in use when it grows.
    if (!info) info = &data.WeaponInfoList.emplace_back();
    info->WeaponUName = weaponUName;
    info->AttachmentDic[Sight] = weaponAttachmentUName;
    return SavePlayerData(data, false);
}

bool SaveHelper::SaveUnEquipAttachment(const std::string& weaponUName, const std::string& weaponAttachmentUName) {
    if (!CanMount(weaponUName, weaponAttachmentUName)) return false;
    PlayerSaveData data = GetPlayerSaveData();
    // Folding first matters: a sight left in a second record would otherwise still count as
    // mounted. A weapon without a record is saved unchanged.
    if (WeaponInfoSaveData* info = MergeRecords(data.WeaponInfoList, weaponUName)) info->AttachmentDic.erase(Sight);
    return SavePlayerData(data, false);
}

AimSightType SaveHelper::GetAimSightAttachmentType(const std::string& weaponUName) {
    for (const WeaponInfoSaveData& info : GetPlayerSaveData().WeaponInfoList) {
        if (info.WeaponUName == weaponUName && info.AttachmentDic.contains(Sight)) {
            const std::string& name = info.AttachmentDic.at(Sight);
            const AimSightType sight = AimSightRefName::GetAimSightTypeByName(name);
            // Turning the type back into a name shows whether the lookup knew the saved name. A
            // mismatch is only logged, and the looked-up type is still returned.
            if (!name.empty() && AimSightRefName::GetAimSightRefName(sight) != name) {
                Log::Warning("The saved sight \"{}\" of {} does not exist", name, weaponUName);
            }
            return sight;
        }
    }
    // No record of this weapon holds a sight entry.
    return AimSightType::IronSight;
}

bool SaveHelper::BuyItem(const ShopCfg& item, const std::string& weaponUName) {
    const bool isWeapon = item.ShopType == ShopCfg::Weapon;
    // Sights and skins are owned per weapon, so they need to know which one they are for.
    if (!isWeapon && weaponUName.empty()) return false;
    if (isWeapon ? IsUnlockedWeapon(item.UName) : IsUnlockedAttachmentOrSkin(weaponUName, item.UName)) return false;
    const ShopCfg::Purse paidFrom = item.PaidFrom();
    const auto purse = paidFrom == ShopCfg::Purse::Gold ? &PlayerSaveData::Gold : &PlayerSaveData::Gem;
    // An item with no purse costs nothing whatever its Price says; `purse` then points at Gem, but
    // 0 is taken from it.
    const int price = paidFrom == ShopCfg::Purse::None ? 0 : item.Price;
    // A negative price would add to the purse, so it is refused along with one the player cannot
    // meet.
    if (price < 0 || GetPlayerSaveData().*purse < price) return false;

    // Payment and item go into the same record, so a failed save loses neither. With 500 gold and
    // a price of 300, 200 remain. The name needs no duplicate check, as owned items were turned
    // away above.
    return ChangePlayerData([&](PlayerSaveData& data) {
        data.*purse -= price;
        auto& owned = isWeapon ? data.UnlockedWeaponList : data.UnlockedWeaponAttachmentAndSkinDic[weaponUName];
        owned.push_back(item.UName);
    });
}

}  // namespace Dunvark
