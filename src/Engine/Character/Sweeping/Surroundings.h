#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Character/Sweeping/Facet.h"
#include "Engine/Core/Bounds.h"

namespace Dunvark {

class Shape;

/// The solid surfaces near a character, gathered once a step. Distances to them are worked out exactly: the general
/// convex solver's normals are too noisy on large boxes and their seams to walk on.
class Surroundings {
public:
    /// m; a capsule comes to rest this far from what it meets, and only what would come within half of it blocks,
    /// so the seams of a flat floor or wall are never met.
    static constexpr float Skin = 0.01f;

    struct Block {
        float travel;  ///< m
        Vec3 normal;
        Vec3 point;
    };

    /// Takes what `character` collides with, up to `reach` from the capsule.
    void Gather(const Shape& character, const StandingCapsule& capsule, float reach);

    std::optional<Block> Sweep(const StandingCapsule& capsule, Vec3 motion) const {
        return Sweep(facets_, capsule, motion);
    }
    /// The normal of the first surface at most `depth` straight below the point.
    std::optional<Vec3> SurfaceBelow(Vec3 point, float depth) const;
    /// The least motion that parts the capsule from what it overlaps most; level for a round shape.
    std::optional<Vec3> DeepestPush(const StandingCapsule& capsule) const;
    /// Whether the capsule's axis is in a solid, so that no surface tells the way out.
    bool Buries(const StandingCapsule& capsule) const;
    /// Whether the motion ends in the open, having passed only through solids that the capsule is buried in.
    bool IsWayOut(const StandingCapsule& capsule, Vec3 motion) const;

private:
    /// One shape's run of facets.
    struct Solid {
        size_t first;
        size_t count;
        bool convex;
    };

    static std::optional<Block> Sweep(std::span<const Facet> facets, const StandingCapsule& capsule, Vec3 motion);
    std::span<const Facet> FacetsOf(const Solid& solid) const { return {facets_.data() + solid.first, solid.count}; }
    bool Buries(const Solid& solid, const StandingCapsule& capsule) const;

    void Add(const Shape& shape, const Bounds& area);

    std::vector<Vec3> corners_;  ///< kept for its memory
    std::vector<Facet> facets_;
    std::vector<Solid> solids_;
};

}  // namespace Dunvark
