#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class AITank_OccupyMode;
class ModelRenderer;

/// Scrolls the track on its node while an AI tank moves. The left one also turns the wheels.
class AITankMoveBeltAnimation final : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    void TurnWheels();

    Ref<AITank_OccupyMode> tank;
    bool isLeft = true;
    float scrollRate = 0.0005f;  ///< a 120th of the texture offset that a frame adds at 60 frames a second
    Ref<Node> w1, w2, w3, w4;    ///< each turns about its y axis
    float wheelRotSpeed = 200;   ///< degrees/s

    Ref<ModelRenderer> trackRenderer;
    Vec3 wheelRotV3{0};  ///< degrees: the wheels' shared local angles
};

}  // namespace Dunvark
