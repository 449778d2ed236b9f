/*
 * Plays the recoil slide. Fire_Linkage restarts the clock and OnFrame places the barrel from the
 * elapsed time until both phases are over.
 */
#include "Game/TankPhysics/Barrel_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Barrel_Control_CS);

void Barrel_Control_CS::DeclareFields(Fields& fields) {
    FIELD(recoilTime);
    FIELD(returnTime);
    FIELD(length);
}

void Barrel_Control_CS::Fire_Linkage() {
    // A shot during a slide doesn't restart it.
    if (!isReady) return;
    isReady = false;
    elapsed_ = 0;
}

void Barrel_Control_CS::OnFrame() {
    if (isReady) return;
    elapsed_ += Time().Delta();
    isReady = elapsed_ >= recoilTime + returnTime;
    // Back fast along a quarter sine, then home slowly along the next quarter.
    const float phase = elapsed_ < recoilTime ? elapsed_ / recoilTime : 1 + (elapsed_ - recoilTime) / returnTime;
    // With the default times and length, 0.1 s gives phase 0.5 and 0.7 s gives 1.5, both about
    // 0.21 m back. The last frame uses exactly 0, so no overshoot remains.
    const float slide = isReady ? 0 : std::sin(halfPI * phase) * length;
    const Vec3 currentPos = initialPos - Axis::Forward * slide;
    GetNode().SetLocalPosition(currentPos);
}

}  // namespace Dunvark::Maruvel::Dravik
