#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"
#include "Game/Save/WeaponInfoSaveData.h"

namespace Dunvark {

class Fields;

/// The player's progress. Weapons, sights and skins go by their shop item names.
struct PlayerSaveData {
    int Gold = 0;
    int Gem = 0;
    int PlayerExp = 0;          ///< all that was ever earned
    int HasBuyStarterGift = 0;  ///< 0 or 1
    int HasReadGuide = 0;       ///< 0 or 1
    int GemAddCard = 0;
    int GoldAddCard = 0;
    int ExpAddCard = 0;
    bool UseAddGemCard = true;
    bool UseAddGoldCard = true;
    bool UseAddExpCard = true;
    std::vector<std::string> UnlockedWeaponList;
    std::map<WeaponIndexType, std::string> EquipedWeaponDic;
    std::map<std::string, std::vector<std::string>> UnlockedWeaponAttachmentAndSkinDic;  ///< by weapon
    std::vector<WeaponInfoSaveData> WeaponInfoList;

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
