/*
 * Draws glyphs, sprites and rounded corners when they are first asked for, and packs them into one
 * texture. Each region is remembered under the exact parameters of its request. A miss goes
 * through Add, which premultiplies the bitmap, finds room on a shelf and uploads it. Without room
 * an empty region is stored under that key and stays until Clear, so a caller must look at IsFull
 * after asking, and ask again for everything after Clear or Grow.
 */
#include "Engine/Rendering/Private/WidgetAtlas.h"

namespace Dunvark {
namespace {

constexpr float CoarseSizesPerDoubling = 2;
// With its border a tile is at most 2002 texels wide and takes a shelf 2008 high, which still fits
// the first atlas of 2048.
constexpr float LargestPicture = 2000;
constexpr int ShelfHeightStep = 8;
constexpr Rgba8 ClearWhite{.a = 0};

Bitmap ClearBitmap(int width, int height) {
    return {width, height, std::vector(static_cast<size_t>(width) * height, ClearWhite)};
}

/// Premultiplies, and repeats the outermost pixels once so that filtering never reads a neighbour.
Bitmap PrepareTile(const Bitmap& bitmap) {
    Bitmap tile = ClearBitmap(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            const Rgba8 in = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
            const auto scaled = [&](uint8_t part) { return static_cast<uint8_t>((part * in.a + 127) / 255); };
            tile.At(x, y) = {scaled(in.r), scaled(in.g), scaled(in.b), in.a};
        }
    }
    return tile;
}

// Alpha is coverage, taken from `depth`, the distance of a pixel's centre inwards from the rounded
// edge. With a radius of 8, pixel (1, 9) has its centre half a pixel inside the left edge: depth
// is 0.5 and alpha is full. Row and column 0 stay clear.
Bitmap DrawCorner(float radius, float border) {
    const int side = static_cast<int>(std::ceil(std::max(radius, border))) + 3;
    Bitmap bitmap = ClearBitmap(side, side);
    for (int y = 1; y < side; ++y) {
        for (int x = 1; x < side; ++x) {
            const Vec2 toCenter = radius - (Vec2(x, y) - 0.5f);
            const float depth =
                radius - Length(glm::max(toCenter, 0.0f)) - std::min(std::max(toCenter.x, toCenter.y), 0.0f);
            const float hole = border > 0 ? Clamp01(depth - border + 0.5f) : 0;
            bitmap.At(x, y).a = Rgba8::ToByte(Clamp01(depth + 0.5f) - hole);
        }
    }
    return bitmap;
}

}  // namespace

// For 100, log2 is 6.64; doubled and rounded up that is 14, halved again 7, and the result is 128.
float WidgetAtlas::CoarseSize(float size) {
    return std::exp2(std::ceil(std::log2(size) * CoarseSizesPerDoubling) / CoarseSizesPerDoubling);
}

void WidgetAtlas::BeginFrame() {
    std::swap(wanted_, wantedBefore_);
    wanted_.clear();
}

AtlasRegion WidgetAtlas::Glyph(const GlyphRequest& request) {
    const auto [entry, added] =
        glyphs_.try_emplace({request.character, request.size, request.bold, request.outline, request.shift});
    if (!added) return entry->second;

    const GlyphPicture glyph = DefaultFont().Rasterize(request);
    // The empty entry stays in the map, so the font is not asked again.
    if (glyph.coverage.empty()) return {};
    // A clear margin keeps the edges smooth when the text is turned or scaled.
    Bitmap bitmap = ClearBitmap(glyph.width + 2, glyph.height + 2);
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x) bitmap.At(x + 1, y + 1).a = glyph.coverage[y * glyph.width + x];
    entry->second = Add(bitmap);
    // The margin puts the picture's corner one pixel further left and up than the glyph's own.
    entry->second.bearing = {glyph.left - 1, glyph.top + 1};
    return entry->second;
}

AtlasRegion WidgetAtlas::Picture(const AssetRef<Sprite>& sprite, Vec2 size) {
    auto& sizes = pictures_[sprite];
    size = glm::clamp(glm::round(size), 1.0f, LargestPicture);
    const std::pair wish{sprite.get(), size};
    // A sprite's first size is drawn exactly. Once 64 by 64 is stored, a request for 100 by 100 is
    // noted and gets 128 by 128; if the next frame repeats it, it is found in `wantedBefore_` and
    // drawn exactly.
    if (!sizes.empty() && !sizes.contains({size.x, size.y}) && std::ranges::count(wantedBefore_, wish) == 0) {
        wanted_.push_back(wish);
        size = glm::min(glm::round(Vec2(CoarseSize(size.x), CoarseSize(size.y))), LargestPicture);
    }
    const auto [entry, added] = sizes.try_emplace({size.x, size.y});
    if (added) entry->second = Add(sprite->Rasterize(static_cast<int>(size.x), static_cast<int>(size.y)));
    return entry->second;
}

AtlasRegion WidgetAtlas::Corner(float radius, float border) {
    const auto [entry, added] = corners_.try_emplace({radius, border});
    if (added) entry->second = Add(DrawCorner(radius, border));
    return entry->second;
}

void WidgetAtlas::Clear() {
    shelves_.clear();
    glyphs_.clear();
    corners_.clear();
    pictures_.clear();
    full_ = false;
}

bool WidgetAtlas::Grow() {
    if (side_ >= LargestSide) return false;
    side_ *= 2;
    texture_ = Gl::Texture(side_, side_);
    Clear();
    return true;
}

WidgetAtlas::Shelf* WidgetAtlas::FindShelf(int width, int height) {
    height = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves_) {
        // A tile 22 high is rounded up to 24 and may use shelves 24 to 36 high, so that low tiles
        // do not waste tall ones.
        const bool snug = height <= shelf.height && shelf.height <= height + height / 2;
        if (snug && shelf.usedWidth + width <= side_) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    // The pointer is good only until the next shelf is added, as the vector may then move.
    return width <= side_ && y + height <= side_ ? &shelves_.emplace_back(Shelf{y, height, 0}) : nullptr;
}

AtlasRegion WidgetAtlas::Add(const Bitmap& bitmap) {
    const Bitmap tile = PrepareTile(bitmap);
    Shelf* shelf = FindShelf(tile.width, tile.height);
    if (!shelf) {
        full_ = true;
        return {};
    }
    const int x = std::exchange(shelf->usedWidth, shelf->usedWidth + tile.width);
    texture_.Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, tile.width, tile.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    tile.pixels.data());
    // Leaves out the repeated border, which only filtering should reach.
    return {{x + 1, shelf->y + 1}, {bitmap.width, bitmap.height}};
}

}  // namespace Dunvark
