/*
 * Drives a looping engine sound from the chassis above it. OnStart() finds both and starts the
 * loop at zero volume; OnFrame() reduces the motion to a share from 0 to 1, with currentRate and
 * soundVelocity carried between frames.
 */
#include "Game/TankPhysics/SE_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/Vehicle/EngineSound.h"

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
    // playOnEnable lets the loop sound again when Pause() re-enables the source.
    thisAudioSource->loop = thisAudioSource->playOnEnable = true;
    thisAudioSource->volume = 0;
    thisAudioSource->Play();
}

void SE_Control_CS::OnFrame() {
    const float delta = Time().Delta();
    if (!wheelControlScript || delta <= 0) return;
    const Wheel_Control_CS& chassis = *wheelControlScript;
    // Without drive input the turning rate sets the pace: by default 2.25 rad/s gives 2.25 * 12 /
    // 4.5 = 6 m/s.
    const float pace = chassis.moveAxis.y != 0
                           ? chassis.currentVelocityMag
                           : chassis.currentAngularVelocityMag * standardSpeed / pivotTurningDenominator;
    FollowEngineRate(*thisAudioSource, {minPitch, maxPitch, minVolume, maxVolume}, Clamp01(pace / chassis.maxSpeed),
                     currentRate, soundVelocity, delta);
}

void SE_Control_CS::Pause(bool isPaused) {
    // The base disables only this component, so the source is switched separately.
    TankPart::Pause(isPaused);
    if (thisAudioSource) thisAudioSource->SetEnabled(!isPaused);
}

}  // namespace Dunvark::Maruvel::Dravik
