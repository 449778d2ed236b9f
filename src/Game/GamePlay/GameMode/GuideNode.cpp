#include "Game/GamePlay/GameMode/GuideNode.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Button.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(GuideNode);

void GuideNode::DeclareFields(Fields& fields) { FIELD(CloseBtn); }

void GuideNode::OnCreate() {
    ToolKit::AddListener(CloseBtn, *this, [this] { OnClickClose(); });
}

void GuideNode::OnClickClose() {
    // A second finger may lift from the button in the same frame.
    if (!GetNode().IsActiveSelf()) return;
    GetNode().SetActive(false);
    if (OnCloseCb) OnCloseCb();
}

}  // namespace Dunvark
