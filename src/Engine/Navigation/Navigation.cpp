/*
 * Answers questions about the mesh of one kind, which it looks up in the current navigation system
 * at each call. A kind without a mesh gives an empty result and no error.
 */
#include "Engine/Navigation/Navigation.h"

#include "Engine/Core/Log.h"
#include "Engine/Navigation/Private/NavMesh.h"
#include "Engine/Navigation/Private/NavSystem.h"

namespace Dunvark {

std::optional<Vec3> NearestNavPoint(Vec3 point, float radius, std::string_view kind) {
    // An infinite radius is let through, unlike an infinite point.
    if (!IsFinite(point) || std::isnan(radius)) {
        Log::Error("a search of the {} navigation mesh was given a value that is not a number", kind);
        return {};
    }
    const auto mesh = CurrentNavSystem().MeshOf(kind);
    const auto nearest = mesh ? mesh->Nearest(point, radius) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

std::vector<Vec3> NavTriangles(std::string_view kind) {
    const auto mesh = CurrentNavSystem().MeshOf(kind);
    return mesh ? mesh->Triangles() : std::vector<Vec3>{};
}

}  // namespace Dunvark
