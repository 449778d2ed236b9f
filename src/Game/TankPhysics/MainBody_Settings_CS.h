#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// Sets how hard the physics works on the hull's body, once.
class MainBody_Settings_CS : public Component {
public:
    int solverIterationCount = 7;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Dunvark::Maruvel::Dravik
