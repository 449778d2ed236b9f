/*
 * Gives screens helpers for labels and pointer callbacks, and closes them through UIMgr by the
 * name of their type. Both Find helpers go through FindLabel, which gives null for a missing
 * parent, node or text, and they then change nothing.
 */
#include "Game/UI/Other/UIBase.h"

#include "Engine/Widgets/PointerTrigger.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

namespace Dunvark {
namespace {

Ref<Text> FindLabel(Ref<Node> parent, std::string_view path) {
    const Ref<Node> node = parent ? parent->Find(path) : nullptr;
    return node ? node->Get<Text>() : nullptr;
}

}  // namespace

void UIBase::Close() { UIMgr::Instance().CloseUI(Type().name); }

void UIBase::SetText(Ref<Text> label, std::string_view content) {
    if (label) label->text = content;
}

void UIBase::FindAndSetText(Ref<Node> parent, std::string_view content, std::string_view path) {
    SetText(FindLabel(parent, path), content);
}

void UIBase::FindAndSetTextColor(Ref<Node> parent, Color color, std::string_view path) {
    if (const Ref<Text> label = FindLabel(parent, path)) label->color = color;
}

void UIBase::AddEventTriggers(Ref<Node> target, PointerCallback cbDown, PointerCallback cbUp, PointerCallback cbDrag,
                              PointerCallback cbClick, PointerCallback cbEnter, PointerCallback cbExit) {
    if (!target) return;
    // A target has one trigger, which later calls reuse. Passing the same callback in two calls
    // connects it twice, so it runs twice for one event.
    PointerTrigger& trigger = *target->GetOrAdd<PointerTrigger>();
    trigger.On(PointerAction::Down).Connect(*this, std::move(cbDown));
    trigger.On(PointerAction::Up).Connect(*this, std::move(cbUp));
    trigger.On(PointerAction::Drag).Connect(*this, std::move(cbDrag));
    trigger.On(PointerAction::Click).Connect(*this, std::move(cbClick));
    trigger.On(PointerAction::Enter).Connect(*this, std::move(cbEnter));
    trigger.On(PointerAction::Exit).Connect(*this, std::move(cbExit));
}

}  // namespace Dunvark
