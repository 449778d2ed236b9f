/*
 * Links nine sliders to nine float settings through one table, whose index also picks the slider
 * in sliders_. On creation the sliders get their range and saved values, and only then their
 * listeners, so the filling is not taken for a player's change. From then on a moved slider saves
 * its own setting, while a reset changes the save first and then reloads the sliders from it.
 */
#include "Game/UI/Other/SensitivityNode.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Slider.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

struct Sensitivity {
    const char* sliderField;
    float SettingSaveData::*setting;
};

// A row's index ties a slider to its setting, and its name is the key under which DeclareFields
// binds the slider. Rows and SliderCount must change together: with fewer rows, the remaining
// entries would hold null pointers.
constexpr std::array<Sensitivity, SensitivityNode::SliderCount> Sensitivities{{
    {"GlobalSensitivitySlider", &SettingSaveData::GlobalSensitivity},
    {"NotAimSensitivitySlider", &SettingSaveData::NotAimSensitivity},
    {"Mulx1AimSensitivitySlider", &SettingSaveData::Mulx1AimSensitivity},
    {"Mulx2AimSensitivitySlider", &SettingSaveData::Mulx2AimSensitivity},
    {"Mulx6AimSensitivitySlider", &SettingSaveData::Mulx6AimSensitivity},
    {"TankNotAimSensitivitySlider", &SettingSaveData::TankNotAimSensitivity},
    {"TankAimSensitivitySlider", &SettingSaveData::TankAimSensitivity},
    {"HeliAirNotAimSensitivitySlider", &SettingSaveData::HeliAirNotAimSensitivity},
    {"HeliAirAimSensitivitySlider", &SettingSaveData::HeliAirAimSensitivity},
}};

// Reads all the settings, replaces one member and writes them back, so the others keep their saved
// values.
void SaveSensitivity(float SettingSaveData::*setting, float value) {
    SettingSaveData settings = SaveHelper::GetSettingSaveData();
    settings.*setting = value;
    SaveHelper::SaveSettingData(settings, false);
}

}  // namespace

REGISTER_COMPONENT(SensitivityNode);

void SensitivityNode::DeclareFields(Fields& fields) {
    for (size_t i = 0; i < SliderCount; ++i) fields(Sensitivities[i].sliderField, sliders_[i]);
    FIELD(ResetSensitivityBtn);
}

void SensitivityNode::OnCreate() {
    InitViewData();
    AddListeners();
}

void SensitivityNode::InitViewData() {
    for (const Ref<Slider> slider : sliders_) ConfigureSensitivitySlider(slider);
    RefreshSensitivitySliderValues();
}

void SensitivityNode::AddListeners() {
    for (size_t i = 0; i < SliderCount; ++i) {
        if (!sliders_[i]) continue;
        // Captures the index by value, as the loop variable is gone by the time the slider moves.
        sliders_[i]->onChanged.Connect(*this, [i](float value) { SaveSensitivity(Sensitivities[i].setting, value); });
    }
    ToolKit::AddListener(ResetSensitivityBtn, *this, [this] { OnResetSensitivityBtnClicked(); });
}

void SensitivityNode::RefreshSensitivitySliderValues() {
    const SettingSaveData settings = SaveHelper::GetSettingSaveData();
    for (size_t i = 0; i < SliderCount; ++i) {
        // Silent, or a reload would call SaveSensitivity for the sliders it fills.
        SetSliderValueWithoutNotify(sliders_[i], settings.*Sensitivities[i].setting);
    }
}

void SensitivityNode::ConfigureSensitivitySlider(Ref<Slider> slider) {
    if (slider) slider->SetRange(sensitivityMin, sensitivityMax);
}

void SensitivityNode::SetSliderValueWithoutNotify(Ref<Slider> slider, float value) {
    if (slider) slider->SetValueSilently(value);
}

void SensitivityNode::OnResetSensitivityBtnClicked() {
    SaveHelper::ResetAllSensitivitySetting(false);
    RefreshSensitivitySliderValues();
}

}  // namespace Dunvark
