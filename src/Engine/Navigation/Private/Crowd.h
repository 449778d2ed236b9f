#pragma once

#include <memory>
#include <span>
#include <vector>

#include <DetourObstacleAvoidance.h>
#include <DetourProximityGrid.h>

namespace Dunvark {

class Walker;

/// Shows each walker its nearest neighbours.
class Crowd {
public:
    Crowd();

    void Steer(std::span<Walker* const> walkers);

private:
    void FillGrid(std::span<Walker* const> walkers);
    void FindNeighbours(const Walker& walker, std::span<Walker* const> walkers);

    std::unique_ptr<dtProximityGrid> grid_;
    size_t capacity_ = 0;  ///< walkers that the grid has room for
    dtObstacleAvoidanceQuery avoidance_;
    std::vector<const Walker*> neighbours_;
};

}  // namespace Dunvark
