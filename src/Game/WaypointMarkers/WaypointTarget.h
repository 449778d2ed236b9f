#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Signal.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"

namespace Dunvark {

class Line;

/// A place that the WaypointUIManager marks on the screen.
class WaypointTarget final : public Component {
public:
    static inline Signal<Ref<WaypointTarget>> OnTargetEnabled;
    static inline Signal<Ref<WaypointTarget>> OnTargetDisabled;

    std::string DisplayName;
    bool ActivateOnStart = true;
    OccupyPointID CurOccupyPointID = OccupyPointID::None;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnDisable() override { DeactivateWaypoint(); }

    /// Only ActivateWaypoint sets it; the manager finds the targets that activate on start by itself.
    bool IsRegistered() const { return isRegistered_; }
    void ActivateWaypoint();
    void DeactivateWaypoint();

private:
    void SetRegistered(bool registered);

    bool isRegistered_ = false;
    Ref<Line> outline_;
};

}  // namespace Dunvark
