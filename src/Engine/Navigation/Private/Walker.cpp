/*
 * Moves one agent in fixed ticks of three phases. ChooseWish() derives a velocity from the route,
 * Avoid() bends it round the neighbours and adds up their pushes, and Stride() accelerates towards
 * the result and moves along the mesh. Avoid() reads the others' wishes, velocities and places, so
 * a phase must be finished for all walkers before the next begins. A stride runs from from_ to
 * to_, and PositionAt() blends between them for the frames in between.
 */
#include "Engine/Navigation/Private/Walker.h"

#include <DetourObstacleAvoidance.h>

namespace Dunvark {
namespace {

constexpr float ArrivalTolerance = 0.03f;  ///< m
constexpr float StoppingDepth = 0.8f;      ///< share of the stopping distance left where an agent aims to rest
constexpr float BrakingShare = 0.6f;       ///< of the acceleration; the rest makes up for the coarse ticks
constexpr float TurningSpeed = 0.2f;       ///< m/s below which an agent keeps its heading
constexpr int PatienceTicks = 30;
constexpr float LeastProgress = 0.15f;     ///< share of a free run below which an agent counts as held up
constexpr float Horizon = 1;               ///< s that an agent looks ahead
constexpr float HeavyRatio = 2;            ///< an agent this many times as wide as another never yields to it
constexpr float PushShare = 0.4f;          ///< of an overlap that one tick undoes
constexpr float MaxPush = 0.4f;            ///< m in a tick
constexpr float OverlapTolerance = 0.02f;  ///< m

constexpr dtObstacleAvoidanceParams Sampling{.velBias = 0.5f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 2 * Horizon,
                                             .gridSize = 0,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

/// Whether two discs come within `distance` of one another inside the horizon.
bool WillMeet(Vec3 offset, Vec3 closingVelocity, float distance) {
    const float approach = Dot(offset, closingVelocity);
    // Covers discs that draw apart, and also a closing velocity of zero, by which the next line
    // would divide.
    if (approach <= 0) return false;
    const float seconds = std::min(approach / SqrLength(closingVelocity), Horizon);
    return SqrLength(offset - closingVelocity * seconds) < distance * distance;
}

}  // namespace

void Walker::Place(std::shared_ptr<NavMesh> mesh, NavPoint point) {
    // Read first, because Reset() clears the path; HeadFor() then plans anew even though the
    // destination is the same.
    const bool hadPath = route_.Exists();
    mesh_ = std::move(mesh);
    from_ = to_ = point.position;
    route_.Reset(point);
    if (hadPath) HeadFor(route_.Destination());
}

void Walker::LeaveMesh() {
    Halt();
    mesh_.reset();
}

void Walker::Halt() {
    if (mesh_) route_.Drop();
    velocity_ = wish_ = steered_ = Vec3(0);
    squeezing_ = false;
}

void Walker::HeadFor(Vec3 destination) {
    if (!mesh_) return route_.Invalidate();
    if (route_.Exists() && destination == route_.Destination()) return;
    const float before = route_.RemainingFrom(to_);
    route_.Plan(*mesh_, destination);
    // Shifts the baseline so that a new destination does not look like lost or gained ground. If
    // watching began at 10 m, 8 m are left and the new route is 20 m, the baseline becomes 22 m
    // and the progress stays 2 m.
    remainingWhenWatched_ += route_.RemainingFrom(to_) - before;
}

void Walker::SetVelocity(Vec3 velocity, float fraction) {
    if (!mesh_ || velocity == velocity_) return;
    velocity_ = velocity;
    // The node has covered only part of the stride, so a sudden stop goes back to that point
    // instead of gliding on to the end.
    if (velocity == Vec3(0) && from_ != to_) from_ = to_ = route_.MoveTo(*mesh_, PositionAt(fraction));
}

Vec3 Walker::Heading() const {
    // An agent that turns first barely moves until it is aligned, so its velocity could not tell
    // it where to turn.
    const Vec3 way = settings_.turnsFirst ? steered_ : velocity_;
    return IsUnderWay() && Length(way) > TurningSpeed ? way : Vec3(0);
}

float Walker::LookAhead() const { return Radius() + (IsUnderWay() ? Length(wish_) * Horizon : 0); }

bool Walker::CanMeet(const Walker& other) const {
    const NavSettings& own = mesh_->Settings();
    return own.Flies() == other.mesh_->Settings().Flies() && std::abs(to_.y - other.to_.y) < own.height;
}

void Walker::ChooseWish(Vec3 facing) {
    facing_ = facing;
    wish_ = Vec3(0);
    const float remaining = route_.RemainingFrom(to_);
    if (IsUnderWay() && remaining <= std::max(settings_.stoppingDistance, ArrivalTolerance)) {
        route_.Drop();
        // Farther out, within the stopping distance, the velocity is kept and Stride() brakes it
        // towards the zero wish.
        if (remaining <= ArrivalTolerance) velocity_ = Vec3(0);
    }
    WatchProgress(remaining);
    if (!IsUnderWay()) return;

    // Aiming for a point inside the stopping distance lets the agent cross that line at some speed
    // rather than creep up to it. With 2 m it aims to rest 1.6 m from the end.
    float ahead = remaining - settings_.stoppingDistance * StoppingDepth;
    // One that gets nowhere may be swinging to and fro across a corner in open ground, so it brakes onto the corner.
    if (squeezing_) ahead = std::min(ahead, Length(Flat(route_.NextCorner() - to_)));
    const float braking = std::sqrt(2 * BrakingShare * settings_.acceleration * ahead);
    // The last term keeps a tick from overshooting. At an acceleration of 8 and 0.04 m ahead,
    // braking would allow 0.62 m/s, but the cap is 0.04 / 0.08 = 0.5 m/s.
    const float speed = std::min({settings_.speed, braking, ahead / TickSeconds});
    if (speed > 0) wish_ = Normalized(Flat(route_.NextCorner() - to_)) * speed;
}

void Walker::WatchProgress(float remaining) {
    // An agent that is not under way falls through each tick, which clears squeezing_ and keeps
    // the baseline fresh.
    if (IsUnderWay() && ++ticksWatched_ < PatienceTicks) return;
    const float freeRun = settings_.speed * PatienceTicks * TickSeconds;
    // At 3.5 m/s a free run of 30 ticks is 8.4 m, so less than 1.26 m of progress counts as held
    // up.
    squeezing_ = IsUnderWay() && remainingWhenWatched_ - remaining < LeastProgress * freeRun;
    ticksWatched_ = 0;
    remainingWhenWatched_ = route_.RemainingFrom(to_);
}

bool Walker::Outweighs(const Walker& other) const { return Radius() >= HeavyRatio * other.Radius(); }

bool Walker::SteersRound(const Walker& other) const {
    if (Outweighs(other)) return false;
    // The lower priority number has right of way: 50 steers round 10, but 10 holds its course.
    // Equals steer round each other.
    return other.Outweighs(*this) || !other.IsUnderWay() || other.settings_.priority <= settings_.priority;
}

Vec3 Walker::PushFrom(const Walker& other) const {
    const Vec3 away = Flat(to_ - other.to_);
    const float overlap = Radius() + other.Radius() - Length(away);
    if (overlap < OverlapTolerance || Outweighs(other)) return Vec3(0);
    if (!other.Outweighs(*this) && (stopped || other.squeezing_)) return Vec3(0);
    // Radii of 0.5 m with centres 0.7 m apart overlap by 0.3 m, which gives a push of 0.12 m.
    // Should both be pushed, 0.24 m is undone, so a pair does not overshoot.
    return Normalized(away) * overlap * PushShare;
}

void Walker::Avoid(std::span<const Walker* const> neighbours, dtObstacleAvoidanceQuery& avoidance) {
    steered_ = wish_;
    push_ = Vec3(0);
    if (squeezing_) return;

    bool threatened = false;
    avoidance.reset();
    for (const Walker* other : neighbours) {
        push_ += PushFrom(*other);
        if (wish_ == Vec3(0) || !SteersRound(*other)) continue;
        avoidance.addCircle(&other->to_.x, other->Radius(), &other->velocity_.x, &other->wish_.x);
        threatened |= WillMeet(Flat(other->to_ - to_), wish_ - other->velocity_, Radius() + other->Radius());
    }
    // Sampling is skipped, and the wish kept, unless someone is about to be met.
    if (!threatened) return;
    avoidance.sampleVelocityAdaptive(&to_.x, Radius(), Length(wish_), &velocity_.x, &wish_.x, &steered_.x, &Sampling);
}

void Walker::Stride() {
    Vec3 target = steered_;
    if (settings_.turnsFirst && settings_.turnSpeed > 0) {
        const float alignment = Clamp01(Dot(Normalized(Flat(facing_)), Normalized(target)));
        // The fourth power holds back an agent that faces elsewhere: 60 degrees off leaves 0.5^4,
        // about 6% of the speed, and 90 degrees or more leaves none.
        target *= std::pow(alignment, 4.0f);
    }
    velocity_ = MoveTowards(velocity_, target, settings_.acceleration * TickSeconds);
    if (!IsFinite(velocity_)) velocity_ = Vec3(0);

    from_ = to_;
    // The push shifts the place without entering the velocity, so a shove leaves no momentum
    // behind.
    const Vec3 stride = velocity_ * TickSeconds + ClampLength(push_, MaxPush);
    if (stride != Vec3(0) && IsFinite(stride)) to_ = route_.MoveTo(*mesh_, to_ + stride);
}

}  // namespace Dunvark
