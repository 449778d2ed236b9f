#pragma once

#include <string>

#include "Engine/Widgets/Control.h"

namespace Dunvark {

class Text;
class Toggle;

/// A choice among texts. A tap shows its list above everything else, with a copy of the item for each option.
class Dropdown final : public Control {
public:
    /// The index; only on a change.
    Signal<int> onChanged;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnDisable() override { Close(); }

    const std::vector<std::string>& Options() const { return options_; }
    int GetValue() const { return value_; }
    /// Clamped to the options.
    void SetValue(int index);
    void SetValueSilently(int index);

    bool IsOpen() const { return !whileOpen_.empty(); }

private:
    void Operate(PointerAction, const PointerEvent&) override;
    void Open();
    void Close();
    void AddItem(int index);
    void AddBackdrop();

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    Ref<Node> list_;
    Ref<Toggle> item_;
    std::vector<Ref<Node>> whileOpen_;
};

}  // namespace Dunvark
