#pragma once

#include <map>

#include "Engine/Rendering/Private/DrawList.h"
#include "Engine/Rendering/Private/ExpiringMap.h"
#include "Engine/Rendering/Private/RenderScene.h"
#include "Engine/Rendering/Private/View.h"

namespace Dunvark {

/// Draws static renderers as merged squares of the map: small and fine near the eye, large and plain far from it.
/// A square's mesh is built when it is first seen at that detail.
class StaticBatcher {
public:
    /// Catches up with the scene. Only the squares whose members changed lose their meshes.
    void Update(const RenderScene& scene);
    void Collect(const View& view, DrawList& list);

private:
    struct Member {
        Ref<ModelRenderer> renderer;
        Bounds bounds;
        int layer;
    };

    struct Merged {
        GpuMesh mesh;
        int casterIndexCount = -1;  ///< what casts shadows comes first; negative until built
    };

    struct Cell {
        int tier = 0;
        std::vector<Member> members;  ///< its own and those of the cells within it
        std::vector<Cell*> children;
        Bounds bounds;
        LayerMask layers;
        uint64_t signature = 0;  ///< of the members, in any order
        uint64_t mergedSignature = 0;
        ExpiringMap<uint64_t, Merged> merged;  ///< by detail step and layers
    };

    void Regroup(const RenderScene& scene);
    Cell& Join(int tier, const Member& member, Cell* parent);
    void Collect(Cell& cell, const View& view, DrawList& list);
    void Build(Merged& merged, const Cell& cell, LayerMask layers, float error);
    void Append(const ModelRenderer& renderer, float error);

    std::map<std::array<int, 3>, Cell> cells_;  ///< by tier, column and row
    std::vector<Cell*> roots_;
    uint64_t revision_ = 0;
    Mesh scratch_;
};

}  // namespace Dunvark
