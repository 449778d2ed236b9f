/*
 * Runs the gun's cycle of loading, waiting for input and firing. Reloading goes on whether or not
 * the tank is selected, but input is read only for a selected tank with a loaded gun. Fire makes
 * no such check itself, so its callers must.
 */
#include "Game/TankPhysics/Fire_Control_CS.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/TankPhysics/Barrel_Control_CS.h"
#include "Game/TankPhysics/Fire_Control_Scripts/Fire_Control_Input_02_Mobile_CS.h"
#include "Game/TankPhysics/Fire_Spawn_CS.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Fire_Control_CS);

void Fire_Control_CS::DeclareFields(Fields& fields) {
    FIELD(reloadTime);
    FIELD(recoilForce);
}

void Fire_Control_CS::OnStart() {
    Node& node = GetNode();
    bodyRigidbody = node.GetInParents<RigidBody>();
    const Ref<Node> parent = node.Parent();
    fireSpawnScript = node.GetInChildren<Fire_Spawn_CS>();
    // A shell spawner below this node wins; otherwise the search widens to everything below the
    // parent.
    if (!fireSpawnScript && parent) fireSpawnScript = parent->GetInChildren<Fire_Spawn_CS>();
    for (const Ref<Node>& sibling : parent ? parent->Children() : std::vector<Ref<Node>>{}) {
        if (!barrelScript) barrelScript = sibling->Get<Barrel_Control_CS>();
    }
    // Creates the input script, so it must come before Prepare.
    Set_Input_Script();
    inputScript->Prepare(this);
}

void Fire_Control_CS::Set_Input_Script() { inputScript = GetNode().Add<Fire_Control_Input_02_Mobile_CS>(); }

void Fire_Control_CS::OnFrame() {
    if (!isLoaded) {
        loadingCount += Time().Delta();
        // The frame that completes the reload reads no input; the gun can fire from the next one.
        isLoaded = loadingCount >= reloadTime;
    } else if (isSelected) {
        inputScript->Get_Input();
    }
}

void Fire_Control_CS::Fire() {
    if (fireSpawnScript) fireSpawnScript->Fire_Linkage();
    if (barrelScript) barrelScript->Fire_Linkage();
    const Node& muzzle = fireSpawnScript ? fireSpawnScript->GetNode() : GetNode();
    // The kick acts backwards at the muzzle and not at the hull's centre, so it can tip the hull
    // as well as push it.
    if (bodyRigidbody) bodyRigidbody->AddForceAt(-muzzle.Forward() * recoilForce, muzzle.Position(), Push::Impulse);
    isLoaded = false;
    loadingCount = 0;
}

void Fire_Control_CS::Destroyed_Linkage() {
    // The input script is a component of its own on this node and would outlive this one.
    if (inputScript) inputScript->Destroy();
    Destroy();
}

}  // namespace Dunvark::Maruvel::Dravik
