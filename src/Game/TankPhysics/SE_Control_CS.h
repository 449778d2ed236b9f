#pragma once

#include "Engine/Audio/SoundSource.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/TankPart.h"
#include "Game/TankPhysics/Wheel_Control_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// The engine's sound, which rises with the tank's speed.
class SE_Control_CS : public TankPart {
public:
    float minPitch = 1, maxPitch = 2;
    float minVolume = 0.1f, maxVolume = 0.3f;
    float pivotTurningDenominator = 4.5f;  ///< rad/s of turning that sound like full speed
    float standardSpeed = 12;              ///< m/s

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void Pause(bool isPaused) override;
    void Destroyed_Linkage() override { GetNode().Destroy(); }

    Ref<SoundSource> thisAudioSource;
    Ref<Wheel_Control_CS> wheelControlScript;
    float currentRate = 0;
    float soundVelocity = 0;
};

}  // namespace Dunvark::Maruvel::Dravik
