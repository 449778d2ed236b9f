#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// The root of a tank, which is selected while its id is the scene controller's current one.
class ID_Control_CS : public TankPart {
public:
    int id = 0;
    float cameraOffset = 3;  ///< m from the body up to the camera rig
    Ref<RigidBody> bodyRigidbody;
    Ref<Node> bodyTransform;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void Receive_Current_ID(int currentID);

private:
    void Destroyed_Linkage() override { GetNode().SetTag("Finish"); }
};

}  // namespace Dunvark::Maruvel::Dravik
