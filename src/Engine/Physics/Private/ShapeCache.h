#pragma once

#include <map>
#include <tuple>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Physics/Private/Geometry.h"

namespace Dunvark {

struct Model;
struct TriangleTree;

/// Makes forms from models, and shares the costly part between them. The maps are only looked into, never walked.
class ShapeCache {
public:
    std::unique_ptr<btCollisionShape> Hull(const AssetRef<Model>& model, Vec3 scale);
    std::unique_ptr<btCollisionShape> Surface(const AssetRef<Model>& model, Vec3 scale);

private:
    std::map<AssetRef<Model>, std::vector<Vec3>> hullCorners_;
    std::map<std::tuple<AssetRef<Model>, float, float, float>, std::weak_ptr<TriangleTree>> trees_;
};

}  // namespace Dunvark
