/*
 * Drives the agents on two clocks. Each frame first lets them follow their nodes, then runs as
 * many fixed ticks as the elapsed time holds, and last turns and moves the nodes of those on a
 * mesh. Within a tick, all wishes are chosen before the crowd is steered, and all steering is done
 * before anyone strides.
 */
#include "Engine/Navigation/Private/NavSystem.h"

#include "Engine/Navigation/NavSurface.h"
#include "Engine/Navigation/Private/Crowd.h"
#include "Engine/Navigation/Private/Walker.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

NavSystem::NavSystem() : crowd_(std::make_unique<Crowd>()) {}

// Defined here because unique_ptr needs the complete Crowd to delete it.
NavSystem::~NavSystem() = default;

void NavSystem::Add(NavSurface& surface) {
    surfaces_.emplace_back(&surface);
    for (const Ref<NavAgent>& agent : agents_) {
        if (!agent->walker_->IsOnMesh()) agent->nodePosition_.reset();
    }
}

void NavSystem::Remove(NavSurface& surface) {
    std::erase(surfaces_, Ref(&surface));
    for (const Ref<NavAgent>& agent : agents_) {
        // Unlike when a surface is added, agents already on a mesh are included, since theirs may
        // be the one that goes.
        if (agent->kind == surface.kind) agent->nodePosition_.reset();
    }
}

void NavSystem::Add(NavAgent& agent) { agents_.emplace_back(&agent); }

void NavSystem::Remove(NavAgent& agent) { std::erase(agents_, Ref(&agent)); }

std::shared_ptr<NavMesh> NavSystem::MeshOf(std::string_view kind) {
    for (const Ref<NavSurface>& surface : surfaces_) {
        if (surface->kind == kind) return surface->Mesh();
    }
    return nullptr;
}

float NavSystem::TickFraction() const { return static_cast<float>(sinceTick_) / Walker::TickSeconds; }

void NavSystem::RunFrame(float seconds) {
    for (const Ref<NavAgent>& agent : agents_) agent->FollowNode();
    // What is left stays below a tick: a frame of 0.2 s runs two ticks of 0.08 s and leaves 0.04
    // s, a TickFraction() of 0.5.
    for (sinceTick_ += seconds; sinceTick_ >= Walker::TickSeconds; sinceTick_ -= Walker::TickSeconds) Tick();
    for (const Ref<NavAgent>& agent : agents_) {
        if (!agent->walker_->IsOnMesh()) continue;
        agent->TurnNode(seconds);
        agent->MoveNode();
    }
}

void NavSystem::Tick() {
    walkers_.clear();
    for (const Ref<NavAgent>& agent : agents_) {
        if (!agent->walker_->IsOnMesh()) continue;
        agent->walker_->ChooseWish(agent->GetNode().Forward());
        walkers_.push_back(agent->walker_.get());
    }
    crowd_->Steer(walkers_);
    for (Walker* walker : walkers_) walker->Stride();
}

}  // namespace Dunvark
