/*
 * Animates one track of an AI tank frame by frame, and through the left track's component the four
 * wheels as well. OnStart fetches the renderer that OnFrame scrolls, and both motions stop where
 * they are while the tank is not under way.
 */
#include "Game/GamePlay/AI/AITankMoveBeltAnimation.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AITank_OccupyMode.h"

namespace Dunvark {

namespace {

constexpr float ScrollsPerSecond = 120 * 60;
constexpr float FullTurn = 360;

}  // namespace

REGISTER_COMPONENT(AITankMoveBeltAnimation);

void AITankMoveBeltAnimation::DeclareFields(Fields& fields) {
    FIELD(tank);
    FIELD(isLeft);
    FIELD(scrollRate);
    FIELD(w1);
    FIELD(w2);
    FIELD(w3);
    FIELD(w4);
    FIELD(wheelRotSpeed);
}

void AITankMoveBeltAnimation::OnStart() { trackRenderer = GetNode().Get<ModelRenderer>(); }

void AITankMoveBeltAnimation::OnFrame() {
    if (!tank || !tank->IsUnderWay()) return;
    float& offset = trackRenderer->textureOffset.x;
    // At the default rate this adds 3.6 a second, or 0.06 in a frame of 1/60 s.
    offset = Repeat(offset + scrollRate * ScrollsPerSecond * Time().Delta(), 1);
    if (isLeft && w1 && w2 && w3 && w4) TurnWheels();
}

void AITankMoveBeltAnimation::TurnWheels() {
    // The angle runs downwards, so Repeat lifts it back over zero: -3 becomes 357.
    wheelRotV3.y = Repeat(wheelRotV3.y - wheelRotSpeed * Time().Delta(), FullTurn);
    for (const Ref<Node>& wheel : {w1, w2, w3, w4}) wheel->SetLocalEuler(wheelRotV3);
}

}  // namespace Dunvark
