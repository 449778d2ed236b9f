#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Makes its node's Text name the key that works a widget. Blank while a touch screen is in use.
class KeyHint final : public Component {
public:
    /// As the key map names it.
    std::string widget;
    /// Shown in place of a bound key, for a key that the game reads itself.
    std::string label;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show();

    bool blank_ = false;
};

}  // namespace Dunvark
