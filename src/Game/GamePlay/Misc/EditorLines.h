#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Dunvark {
class Line;
class Node;
}  // namespace Dunvark

/// Outlines for laying out a map. Each adds a line that follows `node` and is measured in its space. Without
/// `--editor` they add nothing and return an empty Ref.
namespace Dunvark::EditorLines {

inline constexpr int DefaultSegments = 32;

Ref<Line> Path(Node& node, std::vector<Vec3> points, Color color);
/// Level.
Ref<Line> Circle(Node& node, float radius, Color color, int segments = DefaultSegments);
Ref<Line> Sphere(Node& node, float radius, Color color);
/// A fan of `degrees` about `axis`, centred on the node's z axis.
Ref<Line> Sector(Node& node, Vec3 axis, float degrees, float radius, int wedges, Color color);

}  // namespace Dunvark::EditorLines
