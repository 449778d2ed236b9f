#include "Engine/Rendering/Sprite.h"

#include <stdexcept>

#include <SDL_image.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Keeps the picture's shape: a side given as 0 follows from the other, and 0 by 0 is its own size.
Surface DrawSvg(const std::string& source, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr, &SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!surface || surface->w < 1 || surface->h < 1) throw std::runtime_error("not an SVG picture with a size");
    return surface;
}

/// The mean colour of an area, weighted by opacity so that clear pixels do not darken an edge.
Rgba8 Average(const SDL_Surface& surface, Vec2 from, Vec2 to) {
    Vec4 sum(0);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(to)), glm::ivec2(surface.w, surface.h));
    for (int y = static_cast<int>(from.y); y < end.y; ++y) {
        const auto* row = reinterpret_cast<const Rgba8*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
        for (int x = static_cast<int>(from.x); x < end.x; ++x) {
            const Vec2 covered = glm::min(to, Vec2(x + 1, y + 1)) - glm::max(from, Vec2(x, y));
            sum += Vec4(row[x].r, row[x].g, row[x].b, 1) * (covered.x * covered.y * row[x].a);
        }
    }
    if (sum.a <= 0) return {.a = 0};
    const Vec4 mean = Vec4(Vec3(sum) / sum.a, sum.a / ((to.x - from.x) * (to.y - from.y))) / 255.0f;
    return Rgba8::From({mean.r, mean.g, mean.b, mean.a});
}

}  // namespace

REGISTER_ASSET(Sprite);

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    // The library's parser takes a file that was cut short without complaint.
    if (file.bytes.find("</svg>") == std::string::npos) throw std::runtime_error("not a complete SVG picture");
    const Surface surface = DrawSvg(file.bytes, 0, 0);
    auto sprite = std::make_shared<Sprite>();
    sprite->source_ = file.bytes;
    sprite->nativeSize_ = {surface->w, surface->h};
    return sprite;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    if (width < 1 || height < 1) return {};
    // The library only scales evenly: draw at the larger of the two scales, then squeeze the other axis.
    const Vec2 scales = Vec2(width, height) / nativeSize_;
    const Surface drawn = scales.x >= scales.y ? DrawSvg(source_, width, 0) : DrawSvg(source_, 0, height);
    const Vec2 step = std::max(scales.x, scales.y) / scales;
    Bitmap bitmap{width, height, std::vector<Rgba8>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.At(x, y) = Average(*drawn, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
    return bitmap;
}

}  // namespace Dunvark
