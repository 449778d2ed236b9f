#pragma once

#include "Engine/Widgets/Control.h"

namespace Dunvark {

/// Sets the anchors of its fill and its handle, which each move within their parent.
class Slider final : public Control {
public:
    /// Only on a change.
    Signal<float> onChanged;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    bool Wants(PointerAction action) const override;

    float GetValue() const { return value_; }
    /// Clamped to the range, and rounded for whole numbers.
    void SetValue(float value);
    void SetValueSilently(float value);
    float Min() const { return min_; }
    float Max() const { return max_; }
    /// Notifies if the value has to move.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    /// Where the handle stands at that value, in pixels.
    Vec2 ScreenPointOf(float value) const;

private:
    void Operate(PointerAction action, const PointerEvent& event) override;
    int SlideAxis() const { return vertical_ ? 1 : 0; }
    Rect& Track() const;
    void AnchorAlong(Ref<Rect> rect, float from, float to) const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
    Ref<Rect> fill_;
    Ref<Rect> handle_;
    Vec2 grip_{0};  ///< pixels from the handle's place to the finger that took hold of it
};

}  // namespace Dunvark
