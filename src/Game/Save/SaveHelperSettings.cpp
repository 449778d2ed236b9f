/*
 * Loads, clamps and stores the player's settings. A read returns the held copy if there is one,
 * otherwise the stored record, which is saved again when clamping changed it or the load gave
 * nothing. A save clamps its copy, stores or holds it, then passes it to the sound manager and the
 * OnSettingDataSaved listeners. Holds are counted, so each HoldSettingWrites needs its own
 * ReleaseSettingWrites.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/Save/SaveHelper.h"
#include "Game/Save/SaveTool.h"

namespace Dunvark {

namespace {

template <class T>
struct Limits {
    T lowest;
    T highest;
};

constexpr Limits<float> VolumeLimits{0, 1};
constexpr Limits<float> SensitivityLimits{0, 2};
constexpr Limits<float> RenderScaleLimits{0.5f, 1.2f};
constexpr Limits<int> FpsLimits{30, 120};
constexpr Limits<int> QualityLimits{1, 3};
constexpr float Tolerance = 0.0001f;

// Member pointers let one loop clamp a whole group; a volume left out of this table is never
// limited.
constexpr float SettingSaveData::*Volumes[] = {
    &SettingSaveData::BgmVolume,
    &SettingSaveData::SfxVolume,
    &SettingSaveData::UISfxVolume,
    &SettingSaveData::GlobalVolume,
};
constexpr float SettingSaveData::*Sensitivities[] = {
    &SettingSaveData::GlobalSensitivity,     &SettingSaveData::NotAimSensitivity,
    &SettingSaveData::Mulx1AimSensitivity,   &SettingSaveData::Mulx2AimSensitivity,
    &SettingSaveData::Mulx6AimSensitivity,   &SettingSaveData::TankNotAimSensitivity,
    &SettingSaveData::TankAimSensitivity,    &SettingSaveData::HeliAirNotAimSensitivity,
    &SettingSaveData::HeliAirAimSensitivity,
};

int writeHolds = 0;
std::optional<SettingSaveData> unwritten;  ///< only during a hold

/// True when it changed the value.
template <class T>
bool Limit(T& value, Limits<T> limits) {
    const T limited = SaveHelper::Clamp(value, limits.lowest, limits.highest);
    // Values within Tolerance of the range stay as they are: a volume of 1.00005 is kept, while
    // 1.5 becomes 1 and counts as a change.
    if (SaveHelper::MathfApproximately(static_cast<float>(value), static_cast<float>(limited))) return false;
    value = limited;
    return true;
}

}  // namespace

SettingSaveData SaveHelper::GetSettingSaveData() {
    if (unwritten) return *unwritten;
    const auto stored = SaveTool::Load<SettingSaveData>(SaveKeys::Setting);
    SettingSaveData data = stored.value_or(SettingSaveData());
    // False keeps OnDataSaved quiet, yet the sound refresh and OnSettingDataSaved still happen, so
    // a read can reach listeners.
    if (NormalizeSettingData(data) || !stored) SaveSettingData(data, false);
    return data;
}

bool SaveHelper::NormalizeSettingData(SettingSaveData& data) {
    bool changed = false;
    // The |= doesn't short-circuit, so the remaining fields are still clamped after one has
    // changed.
    for (const auto volume : Volumes) changed |= Limit(data.*volume, VolumeLimits);
    for (const auto sensitivity : Sensitivities) changed |= Limit(data.*sensitivity, SensitivityLimits);
    changed |= Limit(data.MaxFps, FpsLimits);
    changed |= Limit(data.RenderScale, RenderScaleLimits);
    changed |= Limit(data.QualityIdx, QualityLimits);
    return changed;
}

bool SaveHelper::SaveSettingData(SettingSaveData data, bool triggerSaveEvent) {
    NormalizeSettingData(data);
    if (writeHolds > 0) unwritten = data;
    // During a hold the value counts as saved without touching the store.
    const bool saved = unwritten || SaveTool::Save(SaveKeys::Setting, data);
    SoundMgr::Instance().RefreshVolumeFromSettingData(&data);
    OnSettingDataSaved.Emit(data);
    if (saved && triggerSaveEvent) Dispatcher::TriggerEvent(EventCode::OnDataSaved);
    return saved;
}

void SaveHelper::HoldSettingWrites() { ++writeHolds; }

void SaveHelper::ReleaseSettingWrites() {
    // Only the last release writes: with two holds the first takes the count from 2 to 1 and
    // returns, the second reaches 0.
    if (--writeHolds > 0 || !unwritten) return;
    SaveTool::Save(SaveKeys::Setting, *std::exchange(unwritten, std::nullopt));
}

bool SaveHelper::ResetAllSensitivitySetting(bool triggerSaveEvent) {
    const SettingSaveData defaults;
    SettingSaveData data = GetSettingSaveData();
    for (const auto sensitivity : Sensitivities) data.*sensitivity = defaults.*sensitivity;
    return SaveSettingData(data, triggerSaveEvent);
}

bool SaveHelper::MathfApproximately(float a, float b) { return std::abs(a - b) <= Tolerance; }

}  // namespace Dunvark
