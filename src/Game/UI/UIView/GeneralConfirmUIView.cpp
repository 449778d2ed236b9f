/*
 * Fills the confirm window's references from its node, pairing each field with the template's bind
 * list by position.
 */
#include "Game/UI/UIView/GeneralConfirmUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

void GeneralConfirmUIView::Bind(const Node& screen) {
    BindTool::Bind(screen, tmpTile, btnOk, tmpBtnOkLabel, btnCancel, tmpBtnCancelLabel, tmpContent);
}

}  // namespace Dunvark
