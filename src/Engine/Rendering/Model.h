#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Rendering/Mesh.h"

namespace Dunvark {

struct AssetFile;
struct Solid;

/// One rigid piece of something, built from parametric solids.
struct Model {
    static constexpr std::string_view Extension = ".model.json";
    static constexpr bool MayBeWrittenInPlace = true;

    struct Level {
        Mesh mesh;
        /// Good enough where one pixel covers this many metres or more; 0 for the full mesh.
        float error = 0;
    };

    /// The full mesh first, then ever plainer ones; the last may be empty.
    std::vector<Level> levels;
    /// What the levels were built from, for the models that include this one.
    std::shared_ptr<const Solid> source;

    const Mesh& FullMesh() const { return levels.front().mesh; }
    static std::shared_ptr<Model> Load(const AssetFile& file);
};

}  // namespace Dunvark
