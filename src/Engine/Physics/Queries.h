#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

// Queries see nodes where they are now, skip a shape that a ray starts in, and answer in a repeatable order.
namespace Dunvark {

class Node;
class Shape;

inline constexpr LayerMask DefaultQueryLayers = ~LayerMask::Of(2);

enum class Zones { Include, Skip };

struct QueryFilter {
    QueryFilter(LayerMask layers = DefaultQueryLayers, Zones zones = Zones::Include) : layers(layers), zones(zones) {}

    LayerMask layers;
    Zones zones;
    Ref<Node> ignore;  ///< shapes at or below this node are skipped
};

struct Hit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;  ///< m
    Ref<Shape> shape;
    Ref<Node> node;      ///< the shape's
    Ref<Node> bodyNode;  ///< its rigid body's, or the shape's without one
};

/// A direction may have any length, and a distance may be Infinity.
std::optional<Hit> CastRay(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter = {});
/// Nearest first, one hit for each shape.
std::vector<Hit> CastRayAll(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter = {});
std::optional<Hit> CastLine(Vec3 from, Vec3 to, const QueryFilter& filter = {});

std::vector<Ref<Shape>> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
std::vector<Ref<Shape>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation, const QueryFilter& filter = {});

}  // namespace Dunvark
