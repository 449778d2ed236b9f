#pragma once

#include <memory>
#include <string>

#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Walker;

enum class PathStatus {
    Complete,
    Partial,  ///< the path ends as near to the destination as the mesh allows
    Invalid,  ///< there is no mesh near the agent or its destination
};

/// How an agent moves. Any of it may change at any time.
struct AgentSettings {
    float radius = 0.4f;         ///< m, towards other agents
    float speed = 3.5f;          ///< m/s
    float acceleration = 16;     ///< m/s²
    float turnSpeed = 350;       ///< degrees/s; at 0 the node's rotation is left alone
    float heightOffset = 0;      ///< m from the ground up to the node
    float stoppingDistance = 0;  ///< m; the agent comes to rest within this of its path's end
    int priority = 50;           ///< of two agents, the one with the higher number gives way
    bool turnsFirst = false;     ///< slows down until it faces its way, as a tracked vehicle does
};

/// Moves its node over the mesh of its kind and round other agents. An enabled agent steps onto the mesh if that is
/// near, also whenever something else moves its node. Disabling it forgets path, velocity and stop mark.
class NavAgent : public EngineComponent, public AgentSettings {
public:
    NavAgent();
    ~NavAgent() override;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// False while the agent is not running.
    bool IsOnMesh();
    /// Puts the agent, at rest and without a path, on the mesh near `position`. False, and nothing changes, when the
    /// agent is not running or no mesh is near.
    bool Warp(Vec3 position);

    /// Finds the path at once, so none is ever pending. False when it is invalid.
    bool SetDestination(Vec3 destination);
    /// Where the latest path ends, on the mesh.
    Vec3 PathEnd() const;
    /// False again once the agent has arrived.
    bool HasPath() const;
    /// Of the latest path; it outlasts the arrival.
    PathStatus Status() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;

    /// A stopped agent brakes, keeps its path and is not pushed by its equals.
    void SetStopped(bool stopped);
    /// Level, m/s.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    std::string kind{DefaultNavKind};

private:
    friend class NavSystem;

    /// Logs an error for a vector that is not finite.
    bool Accepts(Vec3 value, std::string_view what) const;
    bool StepOntoMesh(Vec3 position);
    /// Takes over a position that something else gave to the node.
    void FollowNode();
    void MoveNode();
    void TurnNode(float seconds);

    std::unique_ptr<Walker> walker_;
    std::optional<Vec3> nodePosition_;  ///< as last seen or set
};

}  // namespace Dunvark
