#pragma once

#include <map>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Rendering/Private/Gl.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Text/Font.h"

namespace Dunvark {

/// A picture's place in the atlas, in texels. Empty when there is nothing to draw.
struct AtlasRegion {
    Vec2 topLeft{0};
    Vec2 size{0};
    Vec2 bearing{0};  ///< of a glyph: from its pen to its top left corner, y up

    bool IsEmpty() const { return size.x <= 0; }
};

/// The one texture that all widgets draw from, with premultiplied alpha. Pictures are rasterised on first use.
/// Sizes are pixels.
class WidgetAtlas {
public:
    /// Rounds a size up to one of a few, so that whatever grows or shrinks reuses its pictures.
    static float CoarseSize(float size);

    void BeginFrame();

    AtlasRegion Glyph(const GlyphRequest& request);
    /// Of exactly `size` once that has stopped changing, and of a similar size until then.
    AtlasRegion Picture(const AssetRef<Sprite>& sprite, Vec2 size);
    /// The top left corner of a white rounded rectangle, with one clear texel outside it and at least two beyond its
    /// curve and border. Hollow when `border` is positive.
    AtlasRegion Corner(float radius, float border);

    /// Something did not fit, and was given an empty region.
    bool IsFull() const { return full_; }
    /// Forgets every picture; regions given out before are void.
    void Clear();
    /// Clears and doubles the atlas; false at its largest.
    bool Grow();

    int Side() const { return side_; }
    void Bind() const { texture_.Bind(); }

private:
    static constexpr int FirstSide = 2048;
    static constexpr int LargestSide = 4096;

    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };
    using GlyphKey = std::tuple<char32_t, float, bool, float, float>;

    Shelf* FindShelf(int width, int height);
    AtlasRegion Add(const Bitmap& bitmap);

    int side_ = FirstSide;
    Gl::Texture texture_{side_, side_};
    std::vector<Shelf> shelves_;
    bool full_ = false;

    std::map<GlyphKey, AtlasRegion> glyphs_;
    std::map<std::pair<float, float>, AtlasRegion> corners_;
    std::map<AssetRef<Sprite>, std::map<std::pair<float, float>, AtlasRegion>> pictures_;
    /// Exact sizes that were asked for and not given, in this frame and in the last.
    std::vector<std::pair<const Sprite*, Vec2>> wanted_;
    std::vector<std::pair<const Sprite*, Vec2>> wantedBefore_;
};

}  // namespace Dunvark
