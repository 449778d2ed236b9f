#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Turns its node steadily.
class RotorSpinner : public EngineComponent {
public:
    float RotarSpeed = 0;  ///< degrees a second
    Vec3 axis = Axis::Up;  ///< in the node's own space

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
};

}  // namespace Dunvark
