#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Spins its node.
class HeliRotorController final : public Component {
public:
    float RotarSpeed = 0;  ///< degrees/s
    Vec3 axis{0, 1, 0};    ///< the node's own

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    float angle_ = 0;
};

}  // namespace Dunvark
