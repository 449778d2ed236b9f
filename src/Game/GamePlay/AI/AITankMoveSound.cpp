/*
 * Turns an AI tank's speed into the pitch and volume of its looping engine sound. OnStart starts
 * the loop silently, and OnFrame then passes on the speed as a rate from 0 to 1.
 */
#include "Game/GamePlay/AI/AITankMoveSound.h"

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AITank_OccupyMode.h"
#include "Game/GamePlay/Vehicle/EngineSound.h"

namespace Dunvark {

REGISTER_COMPONENT(AITankMoveSound);

void AITankMoveSound::DeclareFields(Fields& fields) {
    FIELD(tank);
    FIELD(minPitch);
    FIELD(maxPitch);
    FIELD(minVolume);
    FIELD(maxVolume);
    FIELD(maxSpeed);
}

void AITankMoveSound::OnStart() {
    // OnFrame makes the same test before it touches source_, which stays empty here.
    if (!tank) return;
    source_ = GetNode().Get<SoundSource>();
    source_->loop = true;
    source_->volume = 0;
    source_->Play();
}

void AITankMoveSound::OnFrame() {
    const float seconds = Time().Delta();
    if (!tank || !tank->IsUnderWay() || seconds <= 0) return;
    // 1.5 m/s of 3 gives 0.5; anything faster than maxSpeed stays at 1.
    const float rate = Clamp01(Length(tank->NavAgent()->Velocity()) / maxSpeed);
    FollowEngineRate(*source_, {minPitch, maxPitch, minVolume, maxVolume}, rate, currentRate, soundVelocity, seconds);
}

}  // namespace Dunvark
