/*
 * Writes a bitmap to a PNG file through SDL_image.
 */
#include "Engine/Host/Png.h"

#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/format.h>

namespace Dunvark {

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    constexpr int PixelBytes = sizeof(Rgba8);
    // The surface borrows the bitmap's pixels and does not free them. Rows must be packed without
    // padding, as the pitch is just the width times the pixel size. The cast is there because SDL
    // asks for a mutable pointer.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                           PixelBytes * 8, bitmap.width * PixelBytes, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Dunvark
