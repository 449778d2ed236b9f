/*
 * Turns a value into anchors for the fill and the handle, and a pointer position back into a
 * value. Each change of the value passes through SetValueSilently, which bounds it and places both
 * rectangles; SetValue compares before and after to decide whether to notify. Operate reads the
 * pointer against ScreenPointOf, so both measure along the same track.
 */
#include "Engine/Widgets/Slider.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Slider);

void Slider::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("value", value_);
    fields("min", min_);
    fields("max", max_);
    fields("wholeNumbers", wholeNumbers_);
    fields("vertical", vertical_);
    fields("fill", fill_);
    fields("handle", handle_);
}

void Slider::OnCreate() {
    Control::OnCreate();
    // Bounds the value from the data and places the rectangles, with no notification.
    SetValueSilently(value_);
}

bool Slider::Wants(PointerAction action) const {
    return action == PointerAction::Down || action == PointerAction::Drag;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    if (value_ != before) onChanged.Emit(value_);
}

void Slider::SetValueSilently(float value) {
    // Without this, the comparisons below would turn NaN into min_.
    if (std::isnan(value)) return;
    // In a range of 0 to 10 with whole numbers, 7.6 becomes 8: the fill spans 0 to 0.8 and the
    // handle sits at 0.8.
    value_ = std::max(min_, std::min(wholeNumbers_ ? std::round(value) : value, max_));
    const float fraction = InverseLerp(min_, max_, value_);
    AnchorAlong(fill_, 0, fraction);
    AnchorAlong(handle_, fraction, fraction);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Even an unchanged value needs this, for its fraction depends on the range.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

Vec2 Slider::ScreenPointOf(float value) const {
    Vec2 fraction(0.5f);
    fraction[SlideAxis()] = InverseLerp(min_, max_, value);
    return Track().LocalToScreen(Track().LocalBounds().PointAt(fraction));
}

void Slider::Operate(PointerAction action, const PointerEvent& event) {
    if (action == PointerAction::Down) {
        const bool onHandle = handle_ && handle_->ScreenBounds().Contains(event.position);
        // Taking hold of the handle off its centre must not move it, so drags subtract this
        // offset. A press elsewhere has none and goes on to set the value under the finger.
        grip_ = onHandle ? event.position - ScreenPointOf(value_) : Vec2(0);
        if (onHandle) return;
    }
    SetValue(Lerp(min_, max_, InverseLerp(ScreenPointOf(min_), ScreenPointOf(max_), event.position - grip_)));
}

Rect& Slider::Track() const {
    const Ref<Rect> moving = handle_ ? handle_ : fill_;
    return moving ? *moving->Parent() : GetRect();
}

void Slider::AnchorAlong(Ref<Rect> rect, float from, float to) const {
    if (!rect) return;
    Area anchors = rect->Anchors();
    anchors.min[SlideAxis()] = from;
    anchors.max[SlideAxis()] = to;
    rect->SetAnchors(anchors);
}

}  // namespace Dunvark
