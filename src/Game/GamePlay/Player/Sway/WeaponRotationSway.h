#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Turns the weapon ahead of the view, by the raw movement of the mouse.
class WeaponRotationSway : public Component {
public:
    float smooth = 10;     ///< 1/s
    float multiplier = 2;  ///< degrees for a unit of input

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace Dunvark
