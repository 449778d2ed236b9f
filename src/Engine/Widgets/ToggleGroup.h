#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Toggle;

/// Of the toggles that name it, at most one is on.
class ToggleGroup final : public EngineComponent {
public:
    /// Whether a tap may switch off the toggle that is on. Code always may.
    bool allowNone = false;

    void DeclareFields(Fields& fields) override;

    /// Empty when none is on.
    Ref<Toggle> Current() const { return current_; }

private:
    friend class Toggle;

    Ref<Toggle> current_;
};

}  // namespace Dunvark
