#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class AITank_OccupyMode;
class SoundSource;

/// Makes the sound on its node follow an AI tank's speed. It keeps its last note while the tank stands.
class AITankMoveSound final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<AITank_OccupyMode> tank;
    float minPitch = 1;
    float maxPitch = 2;
    float minVolume = 0.5f;
    float maxVolume = 1;
    float maxSpeed = 3;  ///< m/s

    Ref<SoundSource> source_;
    float currentRate = 0;
    float soundVelocity = 0;
};

}  // namespace Dunvark
