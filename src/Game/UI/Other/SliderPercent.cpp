/*
 * Polls the slider in each frame and writes the text only when the rounded percentage changes:
 * 0.456 shows 46. shown_ starts empty, so the first frame writes even a 0.
 */
#include "Game/UI/Other/SliderPercent.h"

#include <cmath>

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {

REGISTER_COMPONENT(SliderPercent);

void SliderPercent::DeclareFields(Fields& fields) { FIELD(slider); }

void SliderPercent::OnFrame() {
    const long percent = std::lrint(slider->GetValue() * 100);
    if (shown_ == percent) return;
    shown_ = percent;
    GetNode().Get<Text>()->text = std::to_string(percent);
}

}  // namespace Dunvark
