#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class MatchController;

/// Makes the player's soldier, at the start of a battle and at every redeploy.
class PlayerSpawner : public Component {
public:
    void OnStart() override;
    void OnDestroy() override { listeners_.RemoveAll(); }

    void FirstSpawnPlayer();
    void SpawnPlayer(OccupyPointID occupyPointID);

private:
    void OnPlayerRelive(OccupyPointID occupyPointID) { SpawnPlayer(occupyPointID); }

    Ref<MatchController> controller_;
    EventListeners listeners_;
};

}  // namespace Dunvark
