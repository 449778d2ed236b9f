#pragma once

#include "Engine/Widgets/PointerHandler.h"

namespace Dunvark {

/// Beside a slider that changes a setting: keeps the file from being written in every frame of a drag.
class SettingSliderGrip final : public PointerHandler {
public:
    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool held_ = false;
};

}  // namespace Dunvark
