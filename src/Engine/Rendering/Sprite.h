#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

struct AssetFile;

/// A vector picture that can be drawn at any size.
class Sprite {
public:
    static constexpr std::string_view Extension = ".svg";

    static std::shared_ptr<Sprite> Load(const AssetFile& file);

    /// In layout units.
    Vec2 NativeSize() const { return nativeSize_; }
    /// The whole picture, stretched to exactly this many pixels.
    Bitmap Rasterize(int width, int height) const;

private:
    std::string source_;
    Vec2 nativeSize_{0};
};

}  // namespace Dunvark
