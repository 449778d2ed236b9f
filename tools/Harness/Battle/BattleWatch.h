#pragma once

#include <map>
#include <set>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Value.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class AIUnit;
class OccupyPoint;

/// Counts what happens in a battle, and takes no part in it.
class BattleWatch : public Component {
public:
    void OnCreate() override;
    void OnDestroy() override { listeners_.RemoveAll(); }

    void AddFigures(Value& report) const;

private:
    /// Where a unit was when it last got somewhere, or was not trying to.
    struct Track {
        Vec3 position{0};
        float secondsHeldUp = 0;
        bool isVehicle = false;
    };
    struct PointHistory {
        Ref<OccupyPoint> point;
        CharacterTeam lastOwner;
    };

    void Look();
    void Follow(AIUnit& unit);
    void OnSoldierDead(CharacterTeam team, int uid);
    void OnPlayerDead() { ++playerDeaths_; }

    EventListeners listeners_;
    std::vector<PointHistory> points_;
    std::map<int, Track> tracks_;
    std::set<int> stuckUnits_;
    // Indexed by team.
    std::array<int, 3> deaths_{};
    std::array<int, 3> captures_{};
    int vehicleKills_ = 0;
    int playerDeaths_ = 0;
};

}  // namespace Dunvark
