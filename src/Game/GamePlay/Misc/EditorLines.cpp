/*
 * Works out the points of map outlines and turns them into line components. Path alone creates
 * anything and checks for the editor; the other shapes pass their points to it.
 */
#include "Game/GamePlay/Misc/EditorLines.h"

#include "Engine/Host/Application.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::EditorLines {
namespace {

constexpr float Width = 0.08f;  // m
constexpr float Lift = 0.2f;    // m; keeps a line out of the ground
constexpr float FullTurn = 360;

/// The ends of `segments` equal steps that turn `start` about `axis`.
std::vector<Vec3> Arc(Vec3 start, Vec3 axis, float degrees, int segments) {
    // At least one step, so that the division can't be by zero. A full turn in 32 steps is 11.25
    // degrees each and gives 33 points, the last one back on the first.
    const float step = degrees / static_cast<float>(std::max(1, segments));
    std::vector<Vec3> points;
    for (int i = 0; i <= segments; ++i) points.push_back(AngleAxis(step * static_cast<float>(i), axis) * start);
    return points;
}

}  // namespace

Ref<Line> Path(Node& node, std::vector<Vec3> points, Color color) {
    if (!App().IsEditor()) return nullptr;
    // The line gets a child node of its own, so that it can be lifted without moving the area.
    Node& holder = node.AddChild("EditorLine");
    holder.SetLocalPosition(Axis::Up * Lift);
    const Ref<Line> line = holder.Add<Line>();
    line->points = std::move(points);
    line->local = true;
    line->width = Width;
    line->color = color;
    return line;
}

Ref<Line> Circle(Node& node, float radius, Color color, int segments) {
    return Path(node, Arc(Axis::Forward * radius, Axis::Up, FullTurn, segments), color);
}

Ref<Line> Sphere(Node& node, float radius, Color color) {
    // Two great circles that meet where both begin.
    std::vector<Vec3> points = Arc(Axis::Forward * radius, Axis::Up, FullTurn, DefaultSegments);
    const std::vector<Vec3> upright = Arc(Axis::Forward * radius, Axis::Right, FullTurn, DefaultSegments);
    // The second circle's first point is left out, as the first circle has just ended there: 33
    // and 32 points make 65.
    points.insert(points.end(), upright.begin() + 1, upright.end());
    return Path(node, std::move(points), color);
}

Ref<Line> Sector(Node& node, Vec3 axis, float degrees, float radius, int wedges, Color color) {
    // Begins half the angle before the z axis, so 90 degrees run from -45 to 45.
    const std::vector<Vec3> rim = Arc(AngleAxis(-degrees / 2, axis) * Axis::Forward * radius, axis, degrees, wedges);
    std::vector<Vec3> points{Vec3(0)};
    // Every wedge goes along the rim and back to the centre, so that one unbroken line draws all
    // the spokes. Two wedges take 1 + 6 points.
    for (size_t i = 1; i < rim.size(); ++i) points.insert(points.end(), {rim[i - 1], rim[i], Vec3(0)});
    return Path(node, std::move(points), color);
}

}  // namespace Dunvark::EditorLines
