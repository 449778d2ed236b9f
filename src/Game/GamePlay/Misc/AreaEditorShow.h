#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// With `--editor`, outlines an area that is as wide and long as its node's scale.
class AreaEditorShow final : public Component {
public:
    enum class AreaShape { Rectangle, Circle };

    AreaShape shape = AreaShape::Rectangle;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
};

ENUM_NAMES(AreaEditorShow::AreaShape, Rectangle, Circle);

}  // namespace Dunvark
