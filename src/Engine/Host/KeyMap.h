#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Input/Key.h"

namespace Dunvark {

/// By its name: see KeyFromName.
template <>
struct Codec<Key> {
    static void Read(Key& key, const Value& value, FieldContext& context);
};

enum class PressStyle {
    Hold,          ///< a finger rests on the widget while the key is held
    Tap,           ///< a tap as the key goes down
    ToggleHold,    ///< a tap as the key goes down and another as it comes up, which makes a toggle a hold
    ClickAndHold,  ///< a tap as the key goes down, then a resting finger that lifts without a click
};
ENUM_NAMES(PressStyle, Hold, Tap, ToggleHold, ClickAndHold);

/// Widgets are named by their node's name or the end of its path. Of several, the first that takes touches counts.
using WidgetNames = std::vector<std::string>;

struct ButtonBinding {
    Key key = Key::None;
    WidgetNames widgets;
    PressStyle style = PressStyle::Hold;
    /// For ToggleHold: a widget that is shown while the toggle is on. It keeps the key in step with a toggle that the
    /// game also switches.
    std::string onMark;
    /// What a KeyHint shows; the key's name when empty.
    std::string label;

    void DeclareFields(Fields& fields);
};

/// Four keys drag a finger from the middle of a widget. Radii are in canvas units per pixel of the screen's width plus
/// height, which is how the sticks size themselves.
struct StickBinding {
    WidgetNames widgets;
    Key up = Key::W;
    Key down = Key::S;
    Key left = Key::A;
    Key right = Key::D;
    Key rimKey = Key::None;  ///< held for `rimRadius`
    float walkRadius = 0.045f;
    float rimRadius = 0.06f;

    void DeclareFields(Fields& fields);
};

/// The captured mouse drags a finger that went down on a widget.
struct LookBinding {
    WidgetNames widgets;
    float sensitivity = 1;  ///< pixels of drag per count of the mouse

    void DeclareFields(Fields& fields);
};

/// How keys and the mouse stand in for fingers on a desktop.
struct KeyMap {
    static constexpr std::string_view Extension = ".keymap.json";
    static constexpr std::string_view DesktopPath = "Settings/Desktop";

    std::vector<ButtonBinding> buttons;
    std::vector<StickBinding> sticks;
    std::vector<LookBinding> looks;

    void DeclareFields(Fields& fields);
    void OnLoaded() const;

    /// The label of the first button binding that lists the widget; empty when none does.
    std::string_view LabelFor(std::string_view widget) const;
};

}  // namespace Dunvark
