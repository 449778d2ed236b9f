#pragma once

#include "Engine/Physics/RigidBody.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

class Barrel_Control_CS;
class Fire_Control_Input_00_Base_CS;
class Fire_Spawn_CS;

/// Fires the selected tank's gun, with a kick to the hull and a reload. It sits beside the barrel.
class Fire_Control_CS : public TankPart {
public:
    float reloadTime = 4;      ///< s
    float recoilForce = 5000;  ///< N s against the muzzle
    bool isLoaded = true;
    float loadingCount = 0;  ///< s of the reload so far

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void Fire();

protected:
    virtual void Set_Input_Script();

    Ref<Fire_Control_Input_00_Base_CS> inputScript;

private:
    void Destroyed_Linkage() override;

    Ref<RigidBody> bodyRigidbody;
    Ref<Barrel_Control_CS> barrelScript;
    Ref<Fire_Spawn_CS> fireSpawnScript;
};

}  // namespace Dunvark::Maruvel::Dravik
