#include "Engine/Character/Sweeping/Facet.h"

namespace Dunvark {
namespace {

constexpr int MaxApproaches = 16;
constexpr float GapTolerance = 1e-4f;  // m
/// Motion that closes a gap by less than this share of its length runs along the facet.
constexpr float MinClosing = 1e-3f;
constexpr float Degenerate = 1e-9f;

/// Whether the point, moved along the normal, would fall on the triangle.
bool Covers(const Facet& facet, Vec3 point) {
    const auto side = [&](Vec3 from, Vec3 to) { return Dot(Cross(to - from, point - from), facet.normal); };
    const Vec3 sides{side(facet.a, facet.b), side(facet.b, facet.c), side(facet.c, facet.a)};
    return std::min({sides.x, sides.y, sides.z}) >= 0 || std::max({sides.x, sides.y, sides.z}) <= 0;
}

/// Between the capsule's axis and an edge. The axis is upright, so the lines come nearest where they do in plan.
Separation FromEdge(const StandingCapsule& capsule, Vec3 from, Vec3 to) {
    const Vec3 edge = to - from;
    const auto onEdge = [&](Vec3 offset, Vec3 along) {
        const float squared = SqrLength(along);
        return squared < Degenerate ? from : from + edge * Clamp01(Dot(offset, along) / squared);
    };
    Vec3 onAxis = capsule.AxisBottom();
    onAxis.y = std::clamp(onEdge(onAxis - from, Flat(edge)).y, onAxis.y, std::max(onAxis.y, capsule.AxisTop().y));
    const Vec3 point = onEdge(onAxis - from, edge);
    return {Distance(point, onAxis), Normalized(onAxis - point), point};
}

Separation FromFace(const StandingCapsule& capsule, const Facet& facet) {
    const float bottom = Dot(capsule.AxisBottom() - facet.a, facet.normal);
    const float top = Dot(capsule.AxisTop() - facet.a, facet.normal);
    if (bottom * top < 0) {
        const Vec3 crossing = Lerp(capsule.AxisBottom(), capsule.AxisTop(), bottom / (bottom - top));
        return Covers(facet, crossing) ? Separation{0, Vec3{0}, crossing} : Separation{};
    }
    const bool bottomIsNearer = std::abs(bottom) <= std::abs(top);
    const float offset = bottomIsNearer ? bottom : top;
    const Vec3 point = (bottomIsNearer ? capsule.AxisBottom() : capsule.AxisTop()) - facet.normal * offset;
    return Covers(facet, point) ? Separation{std::abs(offset), facet.normal * Sign(offset), point} : Separation{};
}

}  // namespace

Separation Facet::SeparationFrom(const StandingCapsule& capsule) const {
    Separation nearest = rounding > 0 ? FromEdge(capsule, a, b) : FromFace(capsule, *this);
    if (nearest.gap == Infinity) {
        for (const Separation& edge : {FromEdge(capsule, a, b), FromEdge(capsule, b, c), FromEdge(capsule, c, a)}) {
            if (edge.gap < nearest.gap) nearest = edge;
        }
    }
    nearest.gap -= capsule.radius + rounding;
    nearest.point += nearest.normal * rounding;
    return nearest;
}

std::optional<float> Facet::TravelUntil(const StandingCapsule& capsule, Vec3 direction, float distance,
                                        float gap) const {
    // The gap between convex things is a convex function of the travel, so following its tangent never overshoots.
    float travel = 0;
    for (int i = 0; i < MaxApproaches; ++i) {
        const Separation separation = SeparationFrom(capsule.Moved(direction * travel));
        const float closing = -Dot(direction, separation.normal);
        if (closing < MinClosing) return {};
        if (separation.gap < gap + GapTolerance) break;
        travel += (separation.gap - gap) / closing;
        if (travel > distance) return {};
    }
    return travel;
}

std::optional<float> Facet::DepthBelow(Vec3 point) const {
    if (std::abs(normal.y) < MinClosing) return {};
    const float depth = Dot(point - a, normal) / normal.y;
    if (!Covers(*this, point - Axis::Up * depth)) return {};
    return depth;
}

}  // namespace Dunvark
