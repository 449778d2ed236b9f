#pragma once

#include "Game/GamePlay/GameMode/GameModeController.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

/// Does for a test scene what the launcher and a battle mode do for a map: tables, pools, the HUD and the player,
/// who appears at this node.
class RangeMaster : public GameModeController {
public:
    CharacterTeam team = CharacterTeam::Red;  ///< red starts facing +z

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Dunvark
