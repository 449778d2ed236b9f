/*
 * Finds the few others that matter to each walker and has it steer round them. Steer puts all
 * walkers into a grid first and only then searches it, so that each search can find every walker.
 * The neighbour list and the avoidance query are reused from one walker to the next.
 */
#include "Engine/Navigation/Private/Crowd.h"

#include "Engine/Navigation/Private/Walker.h"

namespace Dunvark {
namespace {

constexpr float SquareSize = 6;  ///< m
constexpr size_t SquaresPerWalker = 9;
constexpr int MaxCandidates = 96;
constexpr size_t MaxNeighbours = 6;

}  // namespace

Crowd::Crowd() { avoidance_.init(MaxNeighbours, 1); }

void Crowd::Steer(std::span<Walker* const> walkers) {
    if (walkers.empty()) return;
    FillGrid(walkers);
    for (Walker* walker : walkers) {
        FindNeighbours(*walker, walkers);
        walker->Avoid(neighbours_, avoidance_);
    }
}

void Crowd::FillGrid(std::span<Walker* const> walkers) {
    if (walkers.size() > capacity_) {
        // Twice the need is reserved so that a growing crowd seldom rebuilds the grid: an 11th
        // walker in a grid for 10 makes room for 22.
        capacity_ = 2 * walkers.size();
        grid_ = std::make_unique<dtProximityGrid>();
        grid_->init(static_cast<int>(capacity_ * SquaresPerWalker), SquareSize);
    }
    grid_->clear();
    for (size_t i = 0; i < walkers.size(); ++i) {
        const Vec3 min = walkers[i]->Position() - walkers[i]->Radius();
        const Vec3 max = walkers[i]->Position() + walkers[i]->Radius();
        // The grid stores the index into the span, so the span must keep its order until the
        // searches are done.
        grid_->addItem(static_cast<unsigned short>(i), min.x, min.z, max.x, max.z);
    }
}

void Crowd::FindNeighbours(const Walker& walker, std::span<Walker* const> walkers) {
    const float range = walker.LookAhead();
    const Vec3 min = walker.Position() - range;
    const Vec3 max = walker.Position() + range;
    std::array<unsigned short, MaxCandidates> candidates;
    const int count = grid_->queryItems(min.x, min.z, max.x, max.z, candidates.data(), MaxCandidates);

    const auto gap = [&](const Walker* other) {
        // Measured to the other's edge: at 5 m with a radius of 1 m it is 4 m away.
        return Length(Flat(other->Position() - walker.Position())) - other->Radius();
    };
    neighbours_.clear();
    for (const unsigned short index : std::span(candidates.data(), static_cast<size_t>(count))) {
        const Walker* other = walkers[index];
        if (other == &walker || gap(other) > range || !walker.CanMeet(*other)) continue;
        // Inserting by distance and dropping the last keeps the nearest six, whatever order the
        // grid returns them in.
        neighbours_.insert(std::ranges::upper_bound(neighbours_, gap(other), {}, gap), other);
        if (neighbours_.size() > MaxNeighbours) neighbours_.pop_back();
    }
}

}  // namespace Dunvark
