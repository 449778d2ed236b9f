#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// What every battle needs, whatever its mode: the pools at its start, and clean globals after its end.
class GameModeController : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace Dunvark
