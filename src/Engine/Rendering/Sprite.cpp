#include "Engine/Rendering/Sprite.h"

#include <cstring>
#include <stdexcept>

#include <SDL_image.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Fits the picture into the size, keeping its shape; 0 by 0 is its own size.
Surface DrawSvg(const std::string& source, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
    Surface surface(stream ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr, &SDL_FreeSurface);
    if (stream) SDL_RWclose(stream);
    if (!surface || surface->w < 1 || surface->h < 1) throw std::runtime_error("not an SVG picture with a size");
    return surface;
}

}  // namespace

REGISTER_ASSET(Sprite);

std::shared_ptr<Sprite> Sprite::Load(const AssetFile& file) {
    const Surface surface = DrawSvg(file.bytes, 0, 0);
    auto sprite = std::make_shared<Sprite>();
    sprite->source_ = file.bytes;
    sprite->nativeSize_ = {surface->w, surface->h};
    return sprite;
}

Bitmap Sprite::Rasterize(int width, int height) const {
    const Surface drawn = DrawSvg(source_, width, height);
    Bitmap bitmap{width, height, std::vector<Rgba8>(static_cast<size_t>(width) * height)};
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_SoftStretchLinear(drawn.get(), nullptr, target.get(), nullptr);
    return bitmap;
}

}  // namespace Dunvark
