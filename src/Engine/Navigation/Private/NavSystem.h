#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Crowd;
class NavAgent;
class NavMesh;
class NavSurface;
class Walker;

/// The running surfaces and agents. Agents think at a fixed, low rate; their nodes move every frame.
class NavSystem {
public:
    NavSystem();
    ~NavSystem();

    void Add(NavSurface& surface);
    void Remove(NavSurface& surface);
    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);

    /// Bakes it if need be; null when there is none.
    std::shared_ptr<NavMesh> MeshOf(std::string_view kind);
    /// How far the agents are through their strides, 0..1.
    float TickFraction() const;
    void RunFrame(float seconds);

private:
    void Tick();

    std::vector<Ref<NavSurface>> surfaces_;
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Walker*> walkers_;  ///< those on a mesh, during a tick
    std::unique_ptr<Crowd> crowd_;
    double sinceTick_ = 0;  ///< s
};

NavSystem& CurrentNavSystem();

}  // namespace Dunvark
