/*
 * Connects the button's click to deactivating the target, which is looked up at the moment of the
 * click and so may be assigned after creation.
 */
#include "Game/UI/Other/HideButton.h"

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Button.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(HideButton);

void HideButton::DeclareFields(Fields& fields) { FIELD(target); }

void HideButton::OnCreate() {
    ToolKit::AddListener(GetNode().Get<Button>(), *this, [this] { ToolKit::Deactivate(target); });
}

}  // namespace Dunvark
