#pragma once

#include <array>
#include <cstdint>
#include <exception>

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Fields;
class Node;
struct ComponentType;
struct Message;

/// The callbacks that run every frame or physics step.
enum class Step : uint8_t { Physics, Frame, Late };
inline constexpr size_t StepCount = 3;

/// A behaviour on a node. Overrides of the callbacks must be public: the engine finds them at compile time, so that
/// a frame walks only the components that have one. An exception that leaves a callback is logged, and the frame
/// goes on.
class Component : public Referable {
public:
    /// Lists the fields that a template sets and a copy carries over: `fields("speed", speed);`.
    virtual void DeclareFields(Fields&) {}

    /// Once, when the node is first active, also for a disabled component. The template's references are resolved.
    virtual void OnCreate() {}
    /// Whenever the component becomes enabled on an active node; the first time straight after OnCreate.
    virtual void OnEnable() {}
    /// Once, before the component's first step of any kind.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame, the scheduled work and the animation of the frame.
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only when OnCreate ran. Everything that is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    /// When the engine shuts down, before anything is destroyed.
    virtual void OnQuit() {}
    /// Reaches created components on active nodes, enabled or not.
    virtual void OnMessage(const Message&) {}
    /// While running: the node's world pose went stale. Not called again until someone has read the pose. Only take
    /// note here; reading or changing nodes is not allowed.
    virtual void OnMoved() {}
    /// While running: the node, or one above it, got another parent.
    virtual void OnReparented() {}
    /// While running: the node got another layer.
    virtual void OnLayerChanged() {}

    Node& GetNode() const { return *node_; }
    const ComponentType& Type() const { return *type_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsRunning() const { return running_; }
    /// Removes the component, not its node, at the end of the frame.
    void Destroy();

    /// Runs `callback`; an exception is logged with this component's path and type.
    template <class Callback>
    void Guard(Callback&& callback) const {
        try {
            callback();
        } catch (...) {
            LogCurrentException();
        }
    }

private:
    friend class Node;
    friend class StepLists;
    friend class World;

    static constexpr uint32_t NotListed = ~0u;

    void LogCurrentException() const;
    /// Runs the life-cycle callbacks that the state of the node and the enabled flag call for.
    void Sync();
    void TearDown();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<uint32_t, StepCount> stepSlots_{NotListed, NotListed, NotListed};
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool tornDown_ = false;
};

/// Base of the engine's own components. Of a subtree that becomes active these are created and enabled first, and
/// disabled last, so game code may use any of them from its own OnCreate and OnDisable.
class EngineComponent : public Component {};

}  // namespace Dunvark
