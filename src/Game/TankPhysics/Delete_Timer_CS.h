#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Removes its node a while after it appears: for flashes, smoke and debris.
class Delete_Timer_CS : public Component {
public:
    float lifeTime = 2;  ///< s

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
};

}  // namespace Dunvark::Maruvel::Dravik
