/*
 * Turns an idler by the step that its side's track measured, scaled by the two radii, and leaves
 * it still until a track has introduced itself.
 */
#include "Game/TankPhysics/Wheel_Sync_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Wheel_Sync_CS);

void Wheel_Sync_CS::DeclareFields(Fields& fields) { FIELD(radiusOffset); }

void Wheel_Sync_CS::Get_Reference(bool isLeft, Ref<Track_Scroll_CS> track, float referenceWheelRadius) {
    if (isLeft != IsLeftWheel(GetNode())) return;
    scrollTrackScript = track;
    // Equal travel at the rim: a 0.4 m reference wheel turns a 0.2 m idler twice as far.
    radiusRate = referenceWheelRadius / (GetNode().Get<ModelRenderer>()->LocalBounds().Max().x + radiusOffset);
}

void Wheel_Sync_CS::OnFrame() {
    if (!scrollTrackScript || !scrollTrackScript->IsEnabled()) return;
    const Vec3 currentAng = GetNode().LocalEuler();
    // Subtracted because deltaAng is previous minus current.
    GetNode().SetLocalEuler({0, currentAng.y - scrollTrackScript->deltaAng * radiusRate, 0});
}

}  // namespace Dunvark::Maruvel::Dravik
