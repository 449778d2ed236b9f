#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Button;
class Node;
class Text;

/// The confirm window's widgets, in the order of its template's bind list.
struct GeneralConfirmUIView {
    void Bind(const Node& screen);

    Ref<Text> tmpTile;
    Ref<Button> btnOk;
    Ref<Text> tmpBtnOkLabel;
    Ref<Button> btnCancel;
    Ref<Text> tmpBtnCancelLabel;
    Ref<Text> tmpContent;
};

}  // namespace Dunvark
