#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Makes the button on its node hide a group: the way back from a panel that its screen only shows.
class HideButton final : public Component {
public:
    Ref<Node> target;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace Dunvark
