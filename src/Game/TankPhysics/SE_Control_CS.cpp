#include "Game/TankPhysics/SE_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(SE_Control_CS);

void SE_Control_CS::DeclareFields(Fields& fields) {
    FIELD(minPitch);
    FIELD(maxPitch);
    FIELD(minVolume);
    FIELD(maxVolume);
    FIELD(pivotTurningDenominator);
    FIELD(standardSpeed);
}

void SE_Control_CS::OnStart() {
    wheelControlScript = GetNode().GetInParents<Wheel_Control_CS>();
    thisAudioSource = GetNode().Get<SoundSource>();
    if (!thisAudioSource) {
        Log::Error("AudioSource is not attached to {}", GetNode().Name());
        return Destroy();
    }
    thisAudioSource->loop = thisAudioSource->playOnEnable = true;
    thisAudioSource->volume = 0;
    thisAudioSource->Play();
}

void SE_Control_CS::OnFrame() {
    constexpr float MaxRatePerSecond = 2;
    const float delta = Time().Delta();
    if (!wheelControlScript || delta <= 0) return;
    const Wheel_Control_CS& chassis = *wheelControlScript;
    const float pace = chassis.moveAxis.y != 0
                           ? chassis.currentVelocityMag
                           : chassis.currentAngularVelocityMag * standardSpeed / pivotTurningDenominator;
    currentRate = SmoothDamp(currentRate, std::min(pace / chassis.maxSpeed, 1.0f), soundVelocity, 2 * delta, delta,
                             MaxRatePerSecond);
    thisAudioSource->pitch = std::lerp(minPitch, maxPitch, currentRate);
    thisAudioSource->volume = std::lerp(minVolume, maxVolume, currentRate) * SoundMgr::Instance().SfxVolume();
}

void SE_Control_CS::Pause(bool isPaused) {
    TankPart::Pause(isPaused);
    if (thisAudioSource) thisAudioSource->SetEnabled(!isPaused);
}

}  // namespace Dunvark::Maruvel::Dravik
