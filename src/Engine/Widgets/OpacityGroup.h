#pragma once

#include "Engine/Widgets/Widget.h"

namespace Dunvark {

/// Fades a subtree and gates its touches. A transparent group still takes touches unless it is told not to.
class OpacityGroup final : public Widget {
public:
    /// When false, touches pass through to what lies beneath.
    bool takesTouches = true;
    /// When false, the controls below look disabled and do nothing, but still stop touches.
    bool interactable = true;

    void DeclareFields(Fields& fields) override;
    void Affect(WidgetState& state) const override;

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

private:
    float alpha_ = 1;
};

}  // namespace Dunvark
