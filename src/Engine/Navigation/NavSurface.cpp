/*
 * Bakes the navigation mesh of one kind from the shapes in the world. Bake gathers triangles and
 * bounds, adds a level plane for a flying kind, then the keep-out boxes and the seeds in world
 * space, and builds the mesh from them. The plane is cut to the bounds that CollectShapes has set,
 * so it must come after that call. Mesh does this work on its first call and returns the stored
 * result until OnDisable clears it.
 */
#include "Engine/Navigation/NavSurface.h"

#include <utility>

#include "Engine/Core/Fields.h"
#include "Engine/Navigation/NavAgent.h"
#include "Engine/Navigation/NavKeepOut.h"
#include "Engine/Navigation/Private/NavMesh.h"
#include "Engine/Navigation/Private/NavSystem.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/World.h"

namespace Dunvark {
namespace {

/// The corners of a box's level cross-section through its centre, in order round it.
std::array<Vec3, 4> LevelCorners(Vec3 size) {
    const Vec3 half = size * 0.5f;
    return {{{-half.x, 0, -half.z}, {-half.x, 0, half.z}, {half.x, 0, half.z}, {half.x, 0, -half.z}}};
}

bool IsScenery(const Shape& shape) {
    // Shapes below an agent in the scene belong to it and go where it goes, so they are left out
    // even when they are static.
    return shape.IsStatic() && !shape.IsTrigger() && !shape.GetNode().GetInParents<NavAgent>();
}

NavGeometry CollectShapes(const NavSettings& settings, Vec3 center) {
    NavGeometry geometry;
    std::optional<Bounds> all;
    for (const Ref<Shape>& shape : CurrentWorld().GetAll<Shape>()) {
        if (!settings.layers.Has(shape->GetNode().Layer()) || !IsScenery(*shape)) continue;
        const Bounds bounds = shape->WorldBounds();
        // Starting from the first shape keeps the world's origin from being drawn into the box.
        if (!all) all = bounds;
        all->Encapsulate(bounds);
        // A low shape still widens the bounds but adds no triangles: with the node at 10 m and
        // fliesOver at 5, that holds for a shape whose top is at 14 m.
        if (!settings.Flies() || bounds.Max().y >= center.y + settings.fliesOver) {
            shape->AppendTriangles(geometry.corners);
        }
    }
    geometry.bounds = settings.size == Vec3(0) ? all.value_or(Bounds{center}) : Bounds{center, settings.size};
    return geometry;
}

void AddFlightLevel(NavGeometry& geometry, float height) {
    const Vec3 center = Flat(geometry.bounds.center) + Axis::Up * height;
    const auto corners = LevelCorners(geometry.bounds.size);
    // Two triangles share the diagonal from corner 0 to corner 2, and this order makes both face
    // up.
    for (const size_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.corners.push_back(center + corners[corner]);
    // The flight level may lie above or below all the shapes, so the bounds are stretched to hold
    // it.
    geometry.bounds.Encapsulate(center);
}

void AddKeepOuts(NavGeometry& geometry, const std::string& kind) {
    for (const Ref<NavKeepOut>& box : CurrentWorld().GetAll<NavKeepOut>()) {
        if (!box->IsEnabled() || (!box->kinds.empty() && std::ranges::count(box->kinds, kind) == 0)) continue;
        const Node& node = box->GetNode();
        auto corners = LevelCorners(box->size);
        for (Vec3& corner : corners) corner = node.ToWorldPoint(corner);
        // The absolute value keeps the bottom below the top when the node is mirrored: a size of 2
        // at a scale of -3 gives 3.
        const float halfHeight = std::abs(box->size.y * node.Scale().y) / 2;
        geometry.keepOuts.push_back({corners, node.Position().y - halfHeight, node.Position().y + halfHeight});
    }
}

}  // namespace

REGISTER_COMPONENT(NavSurface);

void NavSurface::DeclareFields(Fields& fields) {
    FIELD(kind);
    FIELD(seeds);
    fields("radius", settings.radius);
    fields("height", settings.height);
    fields("step", settings.step);
    fields("slope", settings.slope);
    fields("cellSize", settings.cellSize);
    fields("fliesOver", settings.fliesOver);
    fields("layers", settings.layers);
    fields("size", settings.size);
}

void NavSurface::OnEnable() { CurrentNavSystem().Add(*this); }

void NavSurface::OnStart() { Mesh(); }

void NavSurface::OnDisable() {
    CurrentNavSystem().Remove(*this);
    mesh_.reset();
    baked_ = false;
}

const std::shared_ptr<NavMesh>& NavSurface::Mesh() {
    // The flag is set before the bake, so a failed one is not tried again at each call but leaves
    // mesh_ null until the surface is enabled anew.
    if (!std::exchange(baked_, true)) Guard([this] { Bake(); });
    return mesh_;
}

void NavSurface::Bake() {
    const Node& node = GetNode();
    NavGeometry geometry = CollectShapes(settings, node.Position());
    if (settings.Flies()) AddFlightLevel(geometry, node.Position().y);
    AddKeepOuts(geometry, kind);
    for (const Vec3 seed : seeds) geometry.seeds.push_back(node.ToWorldPoint(seed));
    mesh_ = std::make_shared<NavMesh>(settings, geometry);
}

}  // namespace Dunvark
