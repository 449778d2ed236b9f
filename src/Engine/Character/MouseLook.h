#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class CharacterMotor;

/// A first-person look: yaw turns the character and pitch tilts the camera.
class MouseLook : public Component {
public:
    float lateralSensitivity = 2;   ///< degrees for each unit of look input
    float verticalSensitivity = 2;  ///< degrees for each unit of look input
    float minPitch = -90;           ///< degrees; negative looks up
    float maxPitch = 90;            ///< degrees

    void DeclareFields(Fields& fields) override;

    /// Starts from the way that both nodes face.
    virtual void Init(Node& character, Node& camera);
    /// The controller's rotation step, each frame.
    virtual void LookRotation(CharacterMotor& motor, Node& camera);

private:
    float pitch_ = 0;
    float yaw_ = 0;
};

}  // namespace Dunvark
