#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Host/Private/StandInFinger.h"

namespace Dunvark {

/// Stands in for the touch screen on a desktop: turns keys and the captured mouse into fingers on the widgets that the
/// key map names.
class TouchStandIn {
public:
    /// Runs after the frame's input is read and before its pointer events.
    void RunFrame();

private:
    struct ButtonState {
        StandInFinger finger;
        bool keyInUse = false;  ///< this press of the key found a widget, and its release is still to come
    };

    void LoadKeyMap();
    /// Whether the mouse is captured.
    bool RunLooks(PlacementOnDemand& placement);
    static void RunStick(const StickBinding& binding, StandInFinger& finger, PlacementOnDemand& placement);
    static void RunButton(const ButtonBinding& binding, ButtonState& state, PlacementOnDemand& placement);
    static bool PressButton(const ButtonBinding& binding, StandInFinger& finger, PlacementOnDemand& placement);
    static void ReleaseButton(const ButtonBinding& binding, StandInFinger& finger, PlacementOnDemand& placement);

    AssetRef<KeyMap> keyMap_;
    // One for each binding, in the key map's order.
    std::vector<ButtonState> buttons_;
    std::vector<StandInFinger> sticks_;
    std::vector<StandInFinger> looks_;
};

}  // namespace Dunvark
