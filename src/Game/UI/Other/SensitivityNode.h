#pragma once

#include <array>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Button;
class Slider;

/// The sliders of the look sensitivities and their reset button. Any of them may be absent.
class SensitivityNode final : public Component {
public:
    static constexpr size_t SliderCount = 9;
    static constexpr float sensitivityMin = 0;
    static constexpr float sensitivityMax = 2;

    Ref<Button> ResetSensitivityBtn;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void RefreshSensitivitySliderValues();
    void OnResetSensitivityBtnClicked();

private:
    void InitViewData();
    void AddListeners();
    static void ConfigureSensitivitySlider(Ref<Slider> slider);
    static void SetSliderValueWithoutNotify(Ref<Slider> slider, float value);

    std::array<Ref<Slider>, SliderCount> sliders_;  ///< in the order of the source's table
};

}  // namespace Dunvark
