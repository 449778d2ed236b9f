/*
 * Writes a key's label into the node's Text when enabled, and again when touch use starts or
 * stops.
 */
#include "Engine/Host/KeyHint.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/KeyMap.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {

REGISTER_COMPONENT(KeyHint);

void KeyHint::DeclareFields(Fields& fields) {
    FIELD(widget);
    FIELD(label);
}

void KeyHint::OnEnable() { Show(); }

void KeyHint::OnFrame() {
    // `blank_` remembers the state last shown, so the key map is not searched every frame.
    if (blank_ != Input().IsTouchScreenInUse()) Show();
}

void KeyHint::Show() {
    blank_ = Input().IsTouchScreenInUse();
    const std::string_view hint =
        label.empty() ? Assets().Require<KeyMap>(KeyMap::DesktopPath)->LabelFor(widget) : label;
    GetNode().Get<Text>()->text = blank_ ? "" : hint;
}

}  // namespace Dunvark
