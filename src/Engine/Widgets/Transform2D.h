#pragma once

#include "Engine/Widgets/Area.h"

namespace Dunvark {

/// Takes points from one plane's space to another's.
struct Transform2D {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest upright area that holds the transformed one.
    Area Apply(const Area& area) const {
        const Vec2 center = Apply(area.Center());
        const Vec2 half = (glm::abs(xAxis) * area.Size().x + glm::abs(yAxis) * area.Size().y) * 0.5f;
        return {center - half, center + half};
    }
    /// The inverse of Apply; zero when the transform is collapsed.
    Vec2 Undo(Vec2 point) const {
        if (IsCollapsed()) return Vec2(0);
        const Vec2 v = point - origin;
        return Vec2(v.x * yAxis.y - v.y * yAxis.x, v.y * xAxis.x - v.x * xAxis.y) / Determinant();
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// Scaled to nothing on an axis.
    bool IsCollapsed() const { return !(std::abs(Determinant()) > TinyLength * TinyLength); }

    /// `inner` applies first.
    Transform2D operator*(const Transform2D& inner) const {
        const Transform2D linear{xAxis, yAxis};
        return {linear.Apply(inner.xAxis), linear.Apply(inner.yAxis), Apply(inner.origin)};
    }
};

}  // namespace Dunvark
