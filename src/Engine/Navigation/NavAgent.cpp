/*
 * Ties a scene node to the walker that moves over the navigation mesh. FollowNode notices when
 * something else has moved the node and puts the walker on the mesh near its new place, while
 * MoveNode and TurnNode carry the walker's motion back to the node. nodePosition_ tells the two
 * directions apart: MoveNode records what it writes, so its own change is not mistaken for an
 * outside one.
 */
#include "Engine/Navigation/NavAgent.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/Private/NavSystem.h"
#include "Engine/Navigation/Private/Walker.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float MeshReach = 3;          ///< m beyond the agent's radius within which it steps onto the mesh
constexpr float MoveTolerance = 0.01f;  ///< m; a smaller shift of the node is rounding
constexpr float TurnTolerance = 0.05f;  ///< degrees

}  // namespace

REGISTER_COMPONENT(NavAgent);

NavAgent::NavAgent() : walker_(std::make_unique<Walker>(*this)) {}

// Defaulted here because unique_ptr needs the complete Walker to delete it, and the header only
// declares that class.
NavAgent::~NavAgent() = default;

void NavAgent::DeclareFields(Fields& fields) {
    FIELD(kind);
    FIELD(radius);
    FIELD(speed);
    FIELD(acceleration);
    FIELD(turnSpeed);
    FIELD(heightOffset);
    FIELD(stoppingDistance);
    FIELD(priority);
    FIELD(turnsFirst);
}

// The agent looks for the mesh when first used: the scene's shapes may not be running yet.
void NavAgent::OnEnable() { CurrentNavSystem().Add(*this); }

void NavAgent::OnDisable() {
    CurrentNavSystem().Remove(*this);
    walker_->LeaveMesh();
    walker_->stopped = false;
    // Without a remembered position, FollowNode looks for the mesh afresh once the agent runs
    // again, even if the node has not moved.
    nodePosition_.reset();
}

bool NavAgent::IsOnMesh() {
    FollowNode();
    return walker_->IsOnMesh();
}

bool NavAgent::Warp(Vec3 position) {
    if (!Accepts(position, "position") || !IsRunning() || !StepOntoMesh(position)) return false;
    walker_->Halt();
    return true;
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!Accepts(destination, "destination")) return false;
    // Takes over an outside move first, so that the path starts from where the node is now.
    FollowNode();
    walker_->HeadFor(destination);
    return Status() != PathStatus::Invalid;
}

Vec3 NavAgent::PathEnd() const { return walker_->Route().End(); }

bool NavAgent::HasPath() const { return walker_->Route().Exists(); }

PathStatus NavAgent::Status() const { return walker_->Route().Status(); }

float NavAgent::RemainingDistance() const {
    return walker_->Route().RemainingFrom(walker_->PositionAt(CurrentNavSystem().TickFraction()));
}

void NavAgent::SetStopped(bool stopped) { walker_->stopped = stopped; }

Vec3 NavAgent::Velocity() const { return walker_->Velocity(); }

void NavAgent::SetVelocity(Vec3 velocity) {
    if (Accepts(velocity, "velocity")) walker_->SetVelocity(Flat(velocity), CurrentNavSystem().TickFraction());
}

bool NavAgent::Accepts(Vec3 value, std::string_view what) const {
    if (!IsFinite(value)) Log::Error("{}: the agent's {} is not a number", GetNode().Path(), what);
    return IsFinite(value);
}

bool NavAgent::StepOntoMesh(Vec3 position) {
    const auto mesh = CurrentNavSystem().MeshOf(kind);
    if (!mesh) return false;
    // A flier may be handed a point at any height; others one on the ground or at their own height.
    const float slack = mesh->Settings().Flies() ? mesh->Settings().height : 0;
    // The offset widens the reach because the caller's point may already be on the ground, and the
    // search below lowers it all the same. With default settings a walking agent reaches 3 + 0.4 =
    // 3.4 m and a flier 1.8 m more.
    const float reach = MeshReach + radius + std::abs(heightOffset) + slack;
    const auto point = mesh->Nearest(position - Axis::Up * heightOffset, reach);
    if (!point) return false;
    walker_->Place(mesh, *point);
    MoveNode();
    return true;
}

void NavAgent::FollowNode() {
    if (!IsRunning()) return;
    const Vec3 position = GetNode().Position();
    // Only the level distance counts, so a change of height alone is not taken as a move.
    if (nodePosition_ && Length(Flat(position - *nodePosition_)) < MoveTolerance) return;
    if (!Accepts(position, "position")) {
        if (nodePosition_) GetNode().SetPosition(*nodePosition_);
        return;
    }
    // Stored before the attempt: when no mesh is near, the search is not repeated until the node
    // moves again.
    nodePosition_ = position;
    if (!StepOntoMesh(position)) walker_->LeaveMesh();
}

void NavAgent::MoveNode() {
    const Vec3 position = walker_->PositionAt(CurrentNavSystem().TickFraction()) + Axis::Up * heightOffset;
    if (nodePosition_ == position && GetNode().Position() == position) return;
    GetNode().SetPosition(position);
    nodePosition_ = position;
}

void NavAgent::TurnNode(float seconds) {
    const Vec3 heading = walker_->Heading();
    // The negated test also leaves the rotation alone when turnSpeed is NaN.
    if (!(turnSpeed > 0) || heading == Vec3(0)) return;
    Node& node = GetNode();
    const float limit = turnSpeed * seconds;
    const float angle = SignedAngle(Flat(node.Forward()), heading, Axis::Up);
    if (std::abs(angle) < TurnTolerance) return;
    // At 350 degrees/s and 0.02 s a call turns the node by at most 7 degrees, so a heading 90
    // degrees off takes several calls. Normalizing keeps rounding from building up over many small
    // turns.
    node.SetRotation(glm::normalize(AngleAxis(std::clamp(angle, -limit, limit), Axis::Up) * node.Rotation()));
}

}  // namespace Dunvark
