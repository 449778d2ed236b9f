#include "Game/GamePlay/AI/AITankMoveSound.h"

#include "Engine/Audio/SoundSource.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/AI/AITank_OccupyMode.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark {

namespace {

constexpr float SmoothFrames = 2;
constexpr float FastestChange = 2;  // 1/s

}  // namespace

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
    if (!tank) return;
    source_ = GetNode().Get<SoundSource>();
    source_->loop = true;
    source_->volume = 0;
    source_->Play();
}

void AITankMoveSound::OnFrame() {
    const float seconds = Time().Delta();
    if (!tank || !tank->IsUnderWay() || seconds <= 0) return;
    const float rate = Clamp01(Length(tank->NavAgent()->Velocity()) / maxSpeed);
    currentRate = SmoothDamp(currentRate, rate, soundVelocity, SmoothFrames * seconds, seconds, FastestChange);
    source_->pitch = Lerp(minPitch, maxPitch, currentRate);
    source_->volume = Lerp(minVolume, maxVolume, currentRate) * SoundMgr::Instance().SfxVolume();
}

}  // namespace Dunvark
