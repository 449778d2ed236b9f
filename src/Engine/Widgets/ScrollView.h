#pragma once

#include "Engine/Widgets/PointerHandler.h"

namespace Dunvark {

/// Clips its subtree and moves its content within the content's parent, on unscaled time.
class ScrollView final : public PointerHandler {
public:
    Ref<Rect> content;
    bool horizontal = false;
    bool vertical = true;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override { velocity_ = Vec2(0); }
    void Affect(WidgetState& state) const override { state.ClipToBounds(); }
    bool Wants(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEvent& event) override;
    float DragThreshold() const override;

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// Also stops it gliding.
    void SetNormalizedPosition(Vec2 position);

private:
    /// The content's local positions that show its top right (min) and its bottom left (max).
    Area Travel() const;
    /// As far as the axes and the travel allow.
    void MoveTo(Vec2 localPosition);

    Vec2 velocity_{0};  ///< canvas units a second
    Vec2 draggedThisFrame_{0};
};

}  // namespace Dunvark
