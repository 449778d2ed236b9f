#pragma once

#include "Engine/Scheduling/Routine.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark::Maruvel::Dravik {

class Damage_Control_CS;

/// A screen text that floats over a hit tank with its durability, and fades.
class Damage_Display_CS : public Component {
public:
    float offset = 256;       ///< how far above the body it floats; shrinks with distance
    float time = 1.5f;        ///< s that it shows
    Vec3 zoomScale{2, 2, 2};  ///< its size, pinned to the bottom edge, while the selected tank is behind the camera
    int displayingID = 0;     ///< the display running now, or 0
    Ref<Damage_Control_CS> damageControlScript;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void Get_Damage(float currentDurability, float initialDurability);

private:
    Routine Display(int id);
    void Place(float opacity);

    Ref<Text> thisText;
};

}  // namespace Dunvark::Maruvel::Dravik
