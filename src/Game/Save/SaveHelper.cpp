/*
 * Reads and writes the player's progress. Nothing is cached between calls: a change loads the
 * whole record, alters a copy and passes it to SavePlayerData, which writes it and can raise
 * OnDataSaved. The more specific events and the sound follow only after a successful write, so
 * listeners that read the record find the new values. A copy held across another change would
 * overwrite that change when saved.
 */
#include "Game/Save/SaveHelper.h"

#include <algorithm>
#include <limits>

#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/Save/SaveTool.h"

namespace Dunvark {

namespace {

template <class T>
bool SetField(T PlayerSaveData::*field, T value, bool triggerSaveEvent) {
    PlayerSaveData data = SaveHelper::GetPlayerSaveData();
    data.*field = value;
    return SaveHelper::SavePlayerData(data, triggerSaveEvent);
}

// Enough for the booster cards, which raise only OnDataSaved; currencies and experience add their
// own event on top.
bool ChangeAmount(int PlayerSaveData::*amount, int count) {
    PlayerSaveData data = SaveHelper::GetPlayerSaveData();
    SaveHelper::AddAmount(data.*amount, count);
    return SaveHelper::SavePlayerData(data, true);
}

bool ChangeCurrency(int PlayerSaveData::*currency, int count, bool playSfx, const char* sfxName) {
    if (!ChangeAmount(currency, count)) return false;
    Dispatcher::TriggerEvent(EventCode::OnCurrencyChange);
    if (playSfx) SoundMgr::Instance().PlaySfx(sfxName, SaveHelper::CurrencySoundVolume, 1);
    return true;
}

}  // namespace

PlayerSaveData SaveHelper::GetPlayerSaveData() {
    if (auto stored = SaveTool::Load<PlayerSaveData>(SaveKeys::PlayerData)) return std::move(*stored);
    // Stores the defaults so that the next read finds a record. The caller gets defaults even if
    // this write fails.
    SavePlayerData({}, true);
    return {};
}

bool SaveHelper::SavePlayerData(const PlayerSaveData& data, bool triggerSaveEvent) {
    if (!SaveTool::Save(SaveKeys::PlayerData, data)) return false;
    if (triggerSaveEvent) Dispatcher::TriggerEvent(EventCode::OnDataSaved);
    return true;
}

bool SaveHelper::ChangePlayerData(const std::function<void(PlayerSaveData&)>& change) {
    const PlayerSaveData before = GetPlayerSaveData();
    PlayerSaveData after = before;
    change(after);
    if (!SavePlayerData(after, true)) return false;
    // Compares the end result with the start, so adding 100 gold and spending 100 in one change
    // raises no currency event.
    if (after.Gold != before.Gold || after.Gem != before.Gem) Dispatcher::TriggerEvent(EventCode::OnCurrencyChange);
    if (after.PlayerExp != before.PlayerExp) Dispatcher::TriggerEvent(EventCode::OnPlayerExpChange);
    return true;
}

void SaveHelper::AddAmount(int& amount, int count) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. 50 with -80 gives 0,
    // not a refusal, which is why BuyItem compares the price with the purse first.
    amount = static_cast<int>(std::clamp<int64_t>(int64_t{amount} + count, 0, std::numeric_limits<int>::max()));
}

bool SaveHelper::ChangePlayerGold(int count, bool playSfx) {
    return ChangeCurrency(&PlayerSaveData::Gold, count, playSfx, "GoldChange");
}

bool SaveHelper::ChangePlayerGem(int count, bool playSfx) {
    return ChangeCurrency(&PlayerSaveData::Gem, count, playSfx, "GemChange");
}

bool SaveHelper::ChangePlayerExp(int count) {
    if (!ChangeAmount(&PlayerSaveData::PlayerExp, count)) return false;
    Dispatcher::TriggerEvent(EventCode::OnPlayerExpChange);
    return true;
}

bool SaveHelper::ChangePlayerGemAddCard(int count) { return ChangeAmount(&PlayerSaveData::GemAddCard, count); }

bool SaveHelper::ChangePlayerGoldAddCard(int count) { return ChangeAmount(&PlayerSaveData::GoldAddCard, count); }

bool SaveHelper::ChangePlayerExpAddCard(int count) { return ChangeAmount(&PlayerSaveData::ExpAddCard, count); }

// The three booster switches save without OnDataSaved, so a listener to that event does not hear
// of them.
bool SaveHelper::SetUseAddGemCard(bool use) { return SetField(&PlayerSaveData::UseAddGemCard, use, false); }

bool SaveHelper::SetUseAddGoldCard(bool use) { return SetField(&PlayerSaveData::UseAddGoldCard, use, false); }

bool SaveHelper::SetUseAddExpCard(bool use) { return SetField(&PlayerSaveData::UseAddExpCard, use, false); }

bool SaveHelper::SetPlayerHasBuyStarterGift() { return SetField(&PlayerSaveData::HasBuyStarterGift, 1, true); }

bool SaveHelper::SetPlayerHasReadGuide() { return SetField(&PlayerSaveData::HasReadGuide, 1, true); }

}  // namespace Dunvark
