/*
 * Fills the sound and picture controls from the saved settings, then connects their handlers.
 * Volume changes go straight to the sound manager, while frame rate, render scale and quality pass
 * through one helper that saves a changed value and applies the settings. Controls are filled
 * silently, so showing a stored value does not count as the user changing it.
 */
#include "Game/UI/Other/GeneralSettingNode.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/Misc/DisplaySettings.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/UIBase.h"

namespace Dunvark {
namespace {

using namespace DisplaySettings;

// The range and rounding are set before the value, so that the value meets the limits meant for
// it. A missing slider is skipped.
void ShowSlider(Ref<Slider> slider, float min, float max, float value, bool wholeNumbers = false) {
    if (!slider) return;
    slider->SetRange(min, max);
    slider->SetWholeNumbers(wholeNumbers);
    slider->SetValueSilently(value);
}

// The pointer to member picks which setting to change, and T is deduced from both arguments, so
// the value must have exactly the type of that member.
template <class T>
void StoreAndApply(T SettingSaveData::*setting, T value) {
    // Works on a fresh copy of all settings, so saving one does not put back old values of the
    // others.
    SettingSaveData settings = SaveHelper::GetSettingSaveData();
    // A slider can report a value that rounds or clamps to the stored one; that costs no save.
    if (settings.*setting != value) {
        settings.*setting = value;
        SaveHelper::SaveSettingData(settings, false);
    }
    // Runs even when nothing was saved, so the picture is brought into line with the stored
    // settings either way.
    Apply(settings);
}

}  // namespace

REGISTER_COMPONENT(GeneralSettingNode);

void GeneralSettingNode::DeclareFields(Fields& fields) {
    FIELD(UISfxVolumeSlider);
    FIELD(BgmVolumeSlider);
    FIELD(GameVolumeSlider);
    FIELD(MaxFpsSlider);
    FIELD(MaxFpsLabel);
    FIELD(RenderScaleSlider);
    FIELD(RenderScaleLabel);
    FIELD(QualityLowToggle);
    FIELD(QualityNormalToggle);
    FIELD(QualityHighToggle);
}

// The controls get their values before any handler of this node is connected.
void GeneralSettingNode::OnCreate() {
    InitViewData();
    AddListeners();
}

void GeneralSettingNode::InitViewData() {
    const SettingSaveData settings = SaveHelper::GetSettingSaveData();
    ShowSlider(UISfxVolumeSlider, 0, 1, settings.UISfxVolume);
    ShowSlider(BgmVolumeSlider, 0, 1, settings.BgmVolume);
    ShowSlider(GameVolumeSlider, 0, 1, settings.GlobalVolume);
    ShowSlider(MaxFpsSlider, MinFps, MaxFps, static_cast<float>(settings.MaxFps), true);
    UIBase::SetText(MaxFpsLabel, std::to_string(settings.MaxFps));
    ShowSlider(RenderScaleSlider, MinRenderScale, MaxRenderScale, settings.RenderScale);
    SetRenderScaleLabel(settings.RenderScale);
    SetQualityToggleWithoutNotify(settings.QualityIdx);
    // Applies the stored picture settings on creation, without waiting for the user to touch a
    // control.
    Apply(settings);
}

void GeneralSettingNode::AddListeners() {
    // Absent controls are passed over, so a layout may leave some out.
    const auto listen = [this](Ref<Slider> slider, std::function<void(float)> handler) {
        if (slider) slider->onChanged.Connect(*this, std::move(handler));
    };
    listen(UISfxVolumeSlider, std::bind_front(&GeneralSettingNode::OnUISfxVolumeChanged, this));
    listen(BgmVolumeSlider, std::bind_front(&GeneralSettingNode::OnBgmVolumeChanged, this));
    listen(GameVolumeSlider, std::bind_front(&GeneralSettingNode::OnGameVolumeChanged, this));
    listen(MaxFpsSlider, std::bind_front(&GeneralSettingNode::OnMaxFpsChanged, this));
    listen(RenderScaleSlider, std::bind_front(&GeneralSettingNode::OnRenderScaleChanged, this));

    // Takes a plain member pointer, since the three toggle handlers share one signature and are
    // bound here.
    const auto listenToggle = [this](Ref<Toggle> toggle, void (GeneralSettingNode::*handler)(bool)) {
        if (toggle) toggle->onChanged.Connect(*this, std::bind_front(handler, this));
    };
    listenToggle(QualityLowToggle, &GeneralSettingNode::OnQualityLowToggleChanged);
    listenToggle(QualityNormalToggle, &GeneralSettingNode::OnQualityNormalToggleChanged);
    listenToggle(QualityHighToggle, &GeneralSettingNode::OnQualityHighToggleChanged);
}

// The volume handlers hand the value to SoundMgr alone and do not go through StoreAndApply.
void GeneralSettingNode::OnUISfxVolumeChanged(float volume) { SoundMgr::Instance().SetUISfxVolume(volume); }

void GeneralSettingNode::OnBgmVolumeChanged(float volume) { SoundMgr::Instance().SetBgmVolume(volume); }

void GeneralSettingNode::OnGameVolumeChanged(float volume) { SoundMgr::Instance().SetGlobalVolume(volume); }

void GeneralSettingNode::OnMaxFpsChanged(float value) {
    // Rounds to the nearest whole number before clamping, so 59.6 becomes 60 and not 59. The same
    // number is stored and shown.
    const int fps = std::clamp(static_cast<int>(std::lrint(value)), MinFps, MaxFps);
    StoreAndApply(&SettingSaveData::MaxFps, fps);
    UIBase::SetText(MaxFpsLabel, std::to_string(fps));
}

void GeneralSettingNode::OnRenderScaleChanged(float value) {
    StoreAndApply(&SettingSaveData::RenderScale, ClampRenderScale(value));
    // The raw value will do here, because the label clamps it in the same way as the line above.
    SetRenderScaleLabel(value);
}

// Clamps first, so a level out of range is saved as the nearest valid one.
void GeneralSettingNode::ApplyQuality(int qualityIdx) {
    StoreAndApply(&SettingSaveData::QualityIdx, std::clamp(qualityIdx, MinQuality, MaxQuality));
}

// Only switching on counts. The toggle that goes off as another is chosen stores nothing, so one
// choice leads to one save.
void GeneralSettingNode::OnQualityLowToggleChanged(bool on) {
    if (on) ApplyQuality(MinQuality);
}

void GeneralSettingNode::OnQualityNormalToggleChanged(bool on) {
    // The middle level is reckoned from the lowest, which relies on the levels being consecutive.
    if (on) ApplyQuality(MinQuality + 1);
}

void GeneralSettingNode::OnQualityHighToggleChanged(bool on) {
    if (on) ApplyQuality(MaxQuality);
}

void GeneralSettingNode::SetQualityToggleWithoutNotify(int qualityIdx) {
    // A level out of range shows as the nearest, so that one toggle is always on.
    const int shown = std::clamp(qualityIdx, MinQuality, MaxQuality);
    // Every toggle is set, not just the chosen one, so an earlier choice is cleared. With levels 1
    // to 3, a stored 7 turns on high and turns off the other two.
    for (int quality = MinQuality; quality <= MaxQuality; ++quality) {
        if (const Ref<Toggle> toggle = QualityToggle(quality)) toggle->SetOnSilently(quality == shown);
    }
}

// Shows a whole percentage without a sign: a scale of 0.75 within the limits reads 75.
void GeneralSettingNode::SetRenderScaleLabel(float renderScale) {
    UIBase::SetText(RenderScaleLabel, std::to_string(std::lrint(ClampRenderScale(renderScale) * 100)));
}

// The array must stay in order of level, as the level less MinQuality is the index. There is no
// bounds check, so the caller must pass a level between MinQuality and MaxQuality; the result may
// still be null.
Ref<Toggle> GeneralSettingNode::QualityToggle(int qualityIdx) const {
    const Ref<Toggle> toggles[] = {QualityLowToggle, QualityNormalToggle, QualityHighToggle};
    return toggles[qualityIdx - MinQuality];
}

}  // namespace Dunvark
