/*
 * Regroups three named nodes into a chain once, at creation, and then removes itself whether or
 * not that worked.
 */
#include "Game/TankPhysics/Turret_Finishing_CS.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Turret_Finishing_CS);

void Turret_Finishing_CS::OnCreate() {
    Node& node = GetNode();
    const Ref<Node> turret = node.Find("Turret_Base");
    const Ref<Node> cannon = node.Find("Cannon_Base");
    const Ref<Node> barrel = node.Find("Barrel_Base");
    // All three must be found before any is moved, so one wrong name leaves the hierarchy as it
    // was.
    if (turret && cannon && barrel) {
        barrel->SetParent(cannon);
        cannon->SetParent(turret);
    } else {
        Log::Error("'Turret_Finishing_CS' could not change the hierarchy of the turret.");
        Log::Warning("Make sure the names of 'Turret_Base', 'Cannon_Base' and 'Barrel_Base'.");
    }
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
