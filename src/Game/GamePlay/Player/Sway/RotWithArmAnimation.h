#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Copies the local rotation of an animated node onto another.
class RotWithArmAnimation : public Component {
public:
    Ref<Node> followedTrans;
    Ref<Node> selfTrans;
    Ref<Node> offsetTrans;  ///< optional; rolled once, at creation
    bool canFollow = true;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace Dunvark
