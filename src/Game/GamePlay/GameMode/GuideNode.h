#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Button;

/// The overlay that explains the game before the first occupation match.
class GuideNode final : public Component {
public:
    Ref<Button> CloseBtn;
    std::function<void()> OnCloseCb;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;

    void OnClickClose();
};

}  // namespace Dunvark
