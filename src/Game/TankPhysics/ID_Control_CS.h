#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

class Aiming_Control_CS;
class Fire_Spawn_CS;
class Wheel_Control_CS;

/// The root of a tank, which is selected while its id is the scene controller's current one.
class ID_Control_CS : public TankPart {
public:
    static constexpr std::string_view ReceiveMessage = "Receive_ID_Script";
    static constexpr std::string_view RemoveMessage = "Remove_ID";

    int id = 0;
    float cameraOffset = 3;  ///< m from the body up to the camera rig
    // Found below the root when the scene leaves them empty.
    Ref<RigidBody> bodyRigidbody;
    Ref<Node> bodyTransform;
    Ref<Aiming_Control_CS> aimingScript;
    Ref<Wheel_Control_CS> wheelControlScript;
    Ref<Fire_Spawn_CS> fireSpawnScript;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override { FindReferences(); }
    void OnStart() override;
    void OnDestroy() override;
    void OnMessage(const Message& message) override;

    /// Fills whichever of the references are still empty.
    void FindReferences();
    void Receive_Current_ID(int currentID);

private:
    void Destroyed_Linkage() override { GetNode().SetTag("Finish"); }
};

}  // namespace Dunvark::Maruvel::Dravik
