/*
 * Lets the user pick one of several options and keeps the caption in step with the value. A click
 * opens the list: the template item is hidden and copied for each option, and a huge button behind
 * the list closes it on a touch elsewhere. Close destroys the copies and the backdrop, which
 * whileOpen_ collects.
 */
#include "Engine/Widgets/Dropdown.h"

#include <utility>

#include <fmt/format.h>

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"

namespace Dunvark {
namespace {

// The backdrop takes one less, which puts it just behind the list.
constexpr int ListSortOrder = 10000;
/// Canvas units; covers any window from anywhere on it.
constexpr float BackdropSize = 100000;

}  // namespace

REGISTER_COMPONENT(Dropdown);

void Dropdown::DeclareFields(Fields& fields) {
    Control::DeclareFields(fields);
    fields("options", options_);
    fields("value", value_);
    fields("caption", caption_);
    fields("list", list_);
    fields("item", item_);
}

void Dropdown::OnCreate() {
    Control::OnCreate();
    // Brings a loaded value into range and fills the caption without a signal.
    SetValueSilently(value_);
}

void Dropdown::SetValue(int index) {
    const int before = value_;
    SetValueSilently(index);
    // Compared after clamping: with 3 options and value 2, index 7 ends up as 2 and emits nothing.
    if (value_ != before) onChanged.Emit(value_);
}

void Dropdown::SetValueSilently(int index) {
    // Without options the upper bound is -1, so the max has to come last to give 0.
    value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
    if (caption_) caption_->text = options_.empty() ? std::string() : options_[static_cast<size_t>(value_)];
}

void Dropdown::Operate(PointerAction, const PointerEvent&) {
    if (!IsOpen() && !options_.empty()) Open();
}

void Dropdown::Open() {
    item_->GetNode().SetActive(false);
    list_->GetOrAdd<Canvas>()->sortOrder = ListSortOrder;
    list_->SetActive(true);
    AddBackdrop();
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) AddItem(i);
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Empties whileOpen_ before the first node goes, so nothing set off by the loop can change
    // what it walks over.
    for (const Ref<Node>& node : std::exchange(whileOpen_, {})) {
        if (!node) continue;
        node->SetActive(false);
        node->Destroy();
    }
    if (list_) list_->SetActive(false);
}

void Dropdown::AddItem(int index) {
    const Ref<Node> node = Instantiate(item_->GetNode(), item_->GetNode().Parent());
    whileOpen_.push_back(node);
    node->SetName(fmt::format("{}{}", item_->GetNode().Name(), index));
    node->SetActive(true);
    node->GetInChildren<Text>(Hidden::Include)->text = options_[static_cast<size_t>(index)];
    const Ref<Toggle> toggle = node->Get<Toggle>();
    toggle->SetOnSilently(index == value_);
    // A flip either way counts as a pick, so choosing the current option merely closes the list.
    // Closing comes first, so that listeners to the dropdown's onChanged run after the list is
    // hidden.
    toggle->onChanged.Connect(*this, [this, index](bool) {
        Close();
        SetValue(index);
    });
}

void Dropdown::AddBackdrop() {
    Node& backdrop = GetNode().AddChild("Backdrop");
    whileOpen_.push_back(&backdrop);
    Rect& rect = *backdrop.Add<Rect>();
    rect.ignoreLayout = true;
    rect.SetSizeOffset(Vec2(BackdropSize));
    backdrop.Add<Canvas>()->sortOrder = ListSortOrder - 1;
    backdrop.Add<TouchArea>();
    backdrop.Add<Button>()->onClick.Connect(*this, [this] { Close(); });
}

}  // namespace Dunvark
