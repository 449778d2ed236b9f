/*
 * Turns the yaw of one reference wheel into a texture offset each frame, and leaves the same step
 * in deltaAng for the idlers. At start it finds the wheel, then offers itself and the wheel's
 * radius to the Wheel_Sync_CS parts under the track's parent; those on the other side turn it
 * down.
 */
#include "Game/TankPhysics/Track_Scroll_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Wheel_Sync_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Track_Scroll_CS);

void Track_Scroll_CS::DeclareFields(Fields& fields) {
    FIELD(referenceWheel);
    FIELD(referenceName);
    FIELD(referenceParentName);
    FIELD(scrollRate);
    FIELD(scrollYAxis);
}

void Track_Scroll_CS::OnStart() {
    if (!referenceWheel && !referenceName.empty() && !referenceParentName.empty())
        referenceWheel = GetNode().Parent()->Find(referenceParentName + "/" + referenceName);
    if (!referenceWheel) {
        Log::Error("'Reference wheel' for the Track cannot be found.");
        return Destroy();
    }
    trackRenderer = GetNode().Get<ModelRenderer>();
    const float radius = referenceWheel->Get<ModelRenderer>()->LocalBounds().Max().x;
    for (const auto& idler : GetNode().Parent()->GetAllInChildren<Wheel_Sync_CS>())
        idler->Get_Reference(IsLeftWheel(*referenceWheel), this, radius);
}

void Track_Scroll_CS::OnFrame() {
    if (!referenceWheel) return;
    const float angle = referenceWheel->LocalEuler().y;
    // Previous minus current, the short way round: from 359 to 2 degrees gives -3, not 357.
    deltaAng = DeltaAngle(angle, previousAng);
    previousAng = angle;
    float& offset = trackRenderer->textureOffset[scrollYAxis ? 1 : 0];
    // Whole texture lengths drop out, which keeps the offset between -1 and 1: 0.9995 + 4 * 0.0005
    // = 1.0015 becomes 0.0015.
    offset = std::fmod(offset + deltaAng * scrollRate, 1.0f);
}

}  // namespace Dunvark::Maruvel::Dravik
