#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Slider;
class Text;
class Toggle;

/// The controls of sound and picture. Each stores and applies its value at once; any of them may be absent.
class GeneralSettingNode final : public Component {
public:
    Ref<Slider> UISfxVolumeSlider;
    Ref<Slider> BgmVolumeSlider;
    Ref<Slider> GameVolumeSlider;
    Ref<Slider> MaxFpsSlider;
    Ref<Text> MaxFpsLabel;
    Ref<Slider> RenderScaleSlider;
    Ref<Text> RenderScaleLabel;
    Ref<Toggle> QualityLowToggle;
    Ref<Toggle> QualityNormalToggle;
    Ref<Toggle> QualityHighToggle;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void OnUISfxVolumeChanged(float volume);
    void OnBgmVolumeChanged(float volume);
    void OnGameVolumeChanged(float volume);
    void OnMaxFpsChanged(float value);
    void OnRenderScaleChanged(float value);
    /// 1 is low, 2 normal and 3 high.
    void ApplyQuality(int qualityIdx);
    void OnQualityLowToggleChanged(bool on);
    void OnQualityNormalToggleChanged(bool on);
    void OnQualityHighToggleChanged(bool on);

private:
    void InitViewData();
    void AddListeners();
    void SetQualityToggleWithoutNotify(int qualityIdx);
    void SetRenderScaleLabel(float renderScale);
    Ref<Toggle> QualityToggle(int qualityIdx) const;
};

}  // namespace Dunvark
