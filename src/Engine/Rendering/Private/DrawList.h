#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Rendering/DrawStats.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Private/GpuMesh.h"

namespace Dunvark {

enum class Shading { Plain, Textured, Lens, DepthOnly };

/// What instances must have in common to share a draw.
struct DrawState {
    const GpuMesh* mesh = nullptr;
    int indexCount = 0;
    const Gl::Texture* texture = nullptr;
    Shading shading = Shading::Plain;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
    bool mirrored = false;

    auto operator<=>(const DrawState&) const = default;
};

/// Shader inputs 5 to 10.
struct Instance {
    std::array<Vec4, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};  ///< of the world matrix
    Vec4 uvTransform{1, 1, 0, 0};                                          ///< scale, then offset
    Rgba8 color;
    Rgba8 paint;
};

/// The meshes of one pass, gathered into as few draws as possible.
class DrawList {
public:
    struct Batch {
        DrawState state;
        float distance;
        size_t firstInstance;
        int instanceCount;
    };

    void Clear() { items_.clear(); }
    void Add(const DrawState& state, const Instance& instance, float distance);
    /// Groups and uploads what was added.
    void Finish();

    /// Nearest first, so that hidden surfaces fail the depth test before they are shaded.
    std::span<const Batch> Opaque() const { return std::span(batches_).first(opaqueCount_); }
    /// Farthest first.
    std::span<const Batch> Blended() const { return std::span(batches_).subspan(opaqueCount_); }
    /// With the program that is in use.
    void Draw(const Batch& batch, DrawStats& stats) const;

private:
    struct Item {
        DrawState state;
        Instance instance;
        float distance;
    };

    void SortItems();

    std::vector<Item> items_;
    std::vector<const Item*> order_;
    std::vector<Instance> instances_;
    std::vector<Batch> batches_;
    size_t opaqueCount_ = 0;
    Gl::Buffer buffer_;
};

}  // namespace Dunvark
