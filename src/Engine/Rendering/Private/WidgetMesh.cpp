/*
 * Turns quads into triangles in screen pixels, cutting each to its paint's half planes and to the
 * clip rectangle. The cuts are made in the box's own space, so a turned widget takes the same path
 * as an upright one. Texels and colours are worked out afterwards, for the corners that remain.
 */
#include "Engine/Rendering/Private/WidgetMesh.h"

namespace Dunvark {
namespace {

/// Convex. Each cut adds at most one corner.
struct Polygon {
    // Four corners and at most six cuts, two from the paint and four from the clip, come to ten.
    std::array<Vec2, 16> corners;
    size_t count = 0;

    void Add(Vec2 corner) {
        if (count < corners.size()) corners[count++] = corner;
    }

    void Cut(const HalfPlane& plane) {
        const auto depthOf = [&](Vec2 point) { return Dot(point, plane.normal) - plane.offset; };
        // Also true of an empty polygon, and of an unused plane of zeros, where every depth is 0.
        if (std::all_of(corners.begin(), corners.begin() + count, [&](Vec2 point) { return depthOf(point) >= 0; }))
            return;
        Polygon kept{};
        for (size_t i = 0; i < count; ++i) {
            const Vec2 from = corners[i], to = corners[(i + 1) % count];
            const float fromDepth = depthOf(from), toDepth = depthOf(to);
            if (fromDepth >= 0) kept.Add(from);
            // A corner on the plane has depth 0 and is not added twice. Depths of 3 and -1 cross
            // three quarters of the way along.
            if (fromDepth * toDepth < 0) kept.Add(LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth)));
        }
        *this = kept;
    }
};

Rgba8 Premultiplied(Color color) {
    return Rgba8::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
}

}  // namespace

void WidgetMesh::AddQuad(const WidgetBox& box, const WidgetPaint& paint, Vec2 min, Vec2 max, Vec2 minTexel,
                         Vec2 maxTexel) {
    if (!(min.x < max.x && min.y < max.y)) return;
    Polygon polygon{{min, {max.x, min.y}, max, {min.x, max.y}}, 4};
    for (const HalfPlane& cut : paint.cuts) polygon.Cut(cut);
    for (const int axis : {0, 1}) {
        const Vec2 screenAxis{box.right[axis], box.up[axis]};
        // A point's screen coordinate is the origin plus this dot product. With the origin at 100
        // and a clip from 120, an upright box keeps x from 20 on.
        polygon.Cut({screenAxis, box.clipMin[axis] - box.origin[axis]});
        polygon.Cut({-screenAxis, box.origin[axis] - box.clipMax[axis]});
    }

    const Vec2 texelsPerPixel = (maxTexel - minTexel) / (max - min);
    std::array<WidgetVertex, 3> triangle;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Vec2 point = polygon.corners[i];
        // A fan around corner 0: four corners give triangles 0 1 2 and 0 2 3, and fewer than three
        // give none.
        if (i > 2) triangle[1] = triangle[2];
        triangle[std::min<size_t>(i, 2)] = {
            box.ToScreen(point), minTexel + (point - min) * texelsPerPixel,
            Premultiplied(Lerp(paint.color, paint.farColor, Dot(point, paint.gradient)))};
        if (i >= 2) vertices_.insert(vertices_.end(), triangle.begin(), triangle.end());
    }
}

}  // namespace Dunvark
