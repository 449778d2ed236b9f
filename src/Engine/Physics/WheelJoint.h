#pragma once

#include <memory>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

class btGeneric6DofSpring2Constraint;

namespace Dunvark {

class RigidBody;

/// Hangs the rigid body on its node from a hull. The wheel spins freely about its own y axis and is sprung along the
/// hull's up axis, about the place where it was created. It is interpolated when the hull is.
class WheelJoint : public EngineComponent {
public:
    WheelJoint();
    ~WheelJoint() override;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodySimulation;

    /// Attaches the wheel once both bodies are simulated.
    void BeginStep();
    void Attach();
    void Detach();
    bool Holds(const RigidBody& body) const;

    Ref<RigidBody> hull_;         ///< the nearest body above the node when left out
    float stiffness_ = 25000;     ///< N/m
    float damping_ = 2000;        ///< N s/m
    Vec2 travel_{-0.15f, 0.25f};  ///< m; down and up

    Ref<RigidBody> wheel_;
    Vec3 anchor_{0};  ///< m along the hull's axes
    Vec3 axle_{1, 0, 0};
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace Dunvark
