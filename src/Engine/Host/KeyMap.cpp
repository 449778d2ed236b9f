/*
 * Loads the bindings that let keys and the mouse stand in for fingers, and finds the label of a
 * widget's key. Fields are read by name first, then OnLoaded() refuses a map with incomplete
 * bindings, so users of a loaded map can count on each binding naming a widget.
 */
#include "Engine/Host/KeyMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {

REGISTER_ASSET(KeyMap);

// Throws before it assigns, so an unknown name leaves `key` unchanged.
void Codec<Key>::Read(Key& key, const Value& value, FieldContext&) {
    const std::optional<Key> named = KeyFromName(value.AsString());
    if (!named) throw DataError(fmt::format("there is no key \"{}\"", value.AsString()));
    key = *named;
}

void ButtonBinding::DeclareFields(Fields& fields) {
    FIELD(key);
    FIELD(widgets);
    FIELD(style);
    FIELD(onMark);
    FIELD(label);
}

void StickBinding::DeclareFields(Fields& fields) {
    FIELD(widgets);
    FIELD(up);
    FIELD(down);
    FIELD(left);
    FIELD(right);
    FIELD(rimKey);
    FIELD(walkRadius);
    FIELD(rimRadius);
}

void LookBinding::DeclareFields(Fields& fields) {
    FIELD(widgets);
    FIELD(sensitivity);
}

void KeyMap::DeclareFields(Fields& fields) {
    FIELD(buttons);
    FIELD(sticks);
    FIELD(looks);
}

void KeyMap::OnLoaded() const {
    const auto namesNoWidget = [](const auto& binding) { return binding.widgets.empty(); };
    if (std::ranges::any_of(buttons, namesNoWidget) || std::ranges::any_of(sticks, namesNoWidget) ||
        std::ranges::any_of(looks, namesNoWidget)) {
        throw DataError("every binding needs \"widgets\"");
    }
    // Checked for buttons alone, since a stick has default keys and may leave its rim key at None.
    if (std::ranges::count(buttons, Key::None, &ButtonBinding::key) > 0)
        throw DataError("every button needs a \"key\"");
}

// Names are compared whole: if a binding lists "Hud/Jump", asking for "Jump" does not find it.
// When several bindings list the widget, the earliest wins.
std::string_view KeyMap::LabelFor(std::string_view widget) const {
    for (const ButtonBinding& button : buttons) {
        if (std::ranges::count(button.widgets, widget) == 0) continue;
        return button.label.empty() ? KeyName(button.key) : button.label;
    }
    return {};
}

}  // namespace Dunvark
