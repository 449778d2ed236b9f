#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// What every battle needs, whatever its mode: the pools at its start, and clean globals after its end.
class GameModeController : public Component {
public:
    void OnCreate() override { SetUpBattle(); }
    void OnDestroy() override { TearDownBattle(); }

private:
    static void SetUpBattle();
    static void TearDownBattle();
};

}  // namespace Dunvark
