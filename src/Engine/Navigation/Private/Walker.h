#pragma once

#include <memory>
#include <span>

#include "Engine/Navigation/Private/NavRoute.h"

class dtObstacleAvoidanceQuery;

namespace Dunvark {

/// The motion of one agent. Each tick plans a stride, which the node then follows frame by frame.
class Walker {
public:
    static constexpr float TickSeconds = 0.08f;

    explicit Walker(const AgentSettings& settings) : settings_(settings) {}

    bool IsOnMesh() const { return mesh_ != nullptr; }
    /// Keeps the velocity and the destination.
    void Place(std::shared_ptr<NavMesh> mesh, NavPoint point);
    void LeaveMesh();
    /// Forgets the path and the velocity.
    void Halt();
    void HeadFor(Vec3 destination);
    /// Cuts the stride short at that fraction of the tick.
    void SetVelocity(Vec3 velocity, float fraction);

    const NavRoute& Route() const { return route_; }
    float Radius() const { return settings_.radius; }
    Vec3 Position() const { return to_; }
    Vec3 PositionAt(float fraction) const { return from_ + (to_ - from_) * fraction; }
    Vec3 Velocity() const { return velocity_; }
    /// The way to face; zero for any.
    Vec3 Heading() const;
    /// How near another agent's rim must be to this one's centre to matter.
    float LookAhead() const;
    /// Whether the two share a level, so that one can be in the other's way.
    bool CanMeet(const Walker& other) const;

    // The phases of a tick. All walkers finish one before any starts the next.
    void ChooseWish(Vec3 facing);
    void Avoid(std::span<const Walker* const> neighbours, dtObstacleAvoidanceQuery& avoidance);
    void Stride();

    bool stopped = false;

private:
    bool IsUnderWay() const { return route_.Exists() && !stopped; }
    void WatchProgress(float remaining);
    bool Outweighs(const Walker& other) const;
    bool SteersRound(const Walker& other) const;
    Vec3 PushFrom(const Walker& other) const;

    const AgentSettings& settings_;
    std::shared_ptr<NavMesh> mesh_;
    NavRoute route_;
    Vec3 from_{0};
    Vec3 to_{0};
    Vec3 velocity_{0};
    Vec3 facing_{0};
    Vec3 wish_{0};     ///< the velocity it would take if it were alone
    Vec3 steered_{0};  ///< the velocity it takes among the others
    Vec3 push_{0};     ///< m that others shove it in this tick
    int ticksWatched_ = 0;
    float remainingWhenWatched_ = 0;
    bool squeezing_ = false;  ///< held up for too long, it slips past the others as if they were not there
};

}  // namespace Dunvark
