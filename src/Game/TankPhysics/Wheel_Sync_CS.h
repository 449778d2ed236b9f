#pragma once

#include "Game/TankPhysics/TankPart.h"
#include "Game/TankPhysics/Track_Scroll_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// An idler, turned by the track on its side.
class Wheel_Sync_CS : public TankPart {
public:
    float radiusOffset = 0;  ///< m added to the model's radius

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void Get_Reference(bool isLeft, Ref<Track_Scroll_CS> track, float referenceWheelRadius);

private:
    Ref<Track_Scroll_CS> scrollTrackScript;
    float radiusRate = 1;
};

}  // namespace Dunvark::Maruvel::Dravik
