/*
 * Measures, checks, shrinks and cuts up flat polygons, and makes regular ones. The sign of Turn
 * underlies most of it: SignedArea sums it over a fan, and Inset and Triangulate learn from that
 * sum which way the outline runs, so both directions work. Indices wrap, because the last point
 * joins the first.
 */
#include "Engine/Rendering/Modeling/Outline.h"

namespace Dunvark {
namespace {

/// Keeps a sharp corner of an inset outline from shooting off.
constexpr float LeastMitreDivisor = 0.3f;

// Twice the triangle's signed area: (0, 0), (1, 0), (0, 1) gives 1, and the reverse order gives
// -1.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Coincide(Vec2 a, Vec2 b) { return Distance(a, b) < TinyLength; }

std::array<size_t, 3> CornerAt(const std::vector<size_t>& points, size_t i) {
    return {points[(i + points.size() - 1) % points.size()], points[i], points[(i + 1) % points.size()]};
}

bool IsEar(const Outline& outline, const std::vector<size_t>& points, size_t i, float winding) {
    const auto corner = CornerAt(points, i);
    const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
    // A straight or inward corner is no ear. Multiplying by the winding makes the same test serve
    // outlines of either direction.
    if (Turn(a, b, c) * winding <= 0) return false;
    return std::ranges::none_of(points, [&](size_t index) {
        const Vec2 p = outline[index];
        // Compared by position and not by index, so that another point lying exactly on a corner
        // does not block the ear.
        if (p == a || p == b || p == c) return false;
        return Turn(a, b, p) * winding >= 0 && Turn(b, c, p) * winding >= 0 && Turn(c, a, p) * winding >= 0;
    });
}

}  // namespace

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (size_t i = 2; i < outline.size(); ++i) twice += Turn(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

bool CrossesItself(const Outline& outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        for (size_t j = i + 2; j < outline.size(); ++j) {
            const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % outline.size()];
            // The first and last edges share a point, which a != d skips. The strict signs mean
            // that edges which merely touch do not count as crossing.
            if (a != d && Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

Outline Inset(const Outline& outline, float distance) {
    const float winding = Sign(SignedArea(outline));
    const auto inward = [&](size_t edge) {
        const Vec2 along = Normalized(outline[(edge + 1) % outline.size()] - outline[edge]);
        return Vec2(-along.y, along.x) * winding;
    };
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward((i + outline.size() - 1) % outline.size()), after = inward(i);
        // This moves both edges by the full distance: at a right angle the dot product is 0, and
        // the corner moves by one distance along each normal. Between parallel edges the divisor
        // is 2, which halves the doubled normal.
        inset.push_back(outline[i] + (before + after) * distance / std::max(1 + Dot(before, after), LeastMitreDivisor));
    }
    return inset;
}

std::vector<std::array<size_t, 3>> Triangulate(const Outline& outline) {
    std::vector<size_t> points;
    for (size_t i = 0; i < outline.size(); ++i) {
        if (!Coincide(outline[i], outline[(i + 1) % outline.size()])) points.push_back(i);
    }
    const float winding = Sign(SignedArea(outline));
    std::vector<std::array<size_t, 3>> triangles;
    while (points.size() >= 3) {
        // An outline folded by its bevel may have no ear; then the last corner goes.
        size_t ear = 0;
        while (ear + 1 < points.size() && !IsEar(outline, points, ear, winding)) ++ear;
        triangles.push_back(CornerAt(points, ear));
        points.erase(points.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

Outline Circle(int sides, float phase) {
    Outline circle;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side, not a corner, at the bottom: four sides begin at 45 degrees,
        // with (0.71, -0.71), and end with (-0.71, -0.71).
        const float angle = (static_cast<float>(i) + 0.5f + phase) * 2 * Pi / static_cast<float>(sides);
        circle.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return circle;
}

}  // namespace Dunvark
