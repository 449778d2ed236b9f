#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Slider;

/// Writes a slider's value, in percent, into the text on its node. It follows silent changes too.
class SliderPercent final : public Component {
public:
    Ref<Slider> slider;

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    std::optional<long> shown_;
};

}  // namespace Dunvark
