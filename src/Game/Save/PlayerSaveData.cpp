/*
 * Names each field of the player's progress to Fields, in the order the struct declares them; a
 * new member needs its own line here to be included.
 */
#include "Game/Save/PlayerSaveData.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {

void PlayerSaveData::DeclareFields(Fields& fields) {
    FIELD(Gold);
    FIELD(Gem);
    FIELD(PlayerExp);
    FIELD(HasBuyStarterGift);
    FIELD(HasReadGuide);
    FIELD(GemAddCard);
    FIELD(GoldAddCard);
    FIELD(ExpAddCard);
    FIELD(UseAddGemCard);
    FIELD(UseAddGoldCard);
    FIELD(UseAddExpCard);
    FIELD(UnlockedWeaponList);
    FIELD(EquipedWeaponDic);
    FIELD(UnlockedWeaponAttachmentAndSkinDic);
    FIELD(WeaponInfoList);
}

}  // namespace Dunvark
