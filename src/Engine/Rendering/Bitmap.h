#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Color.h"

namespace Dunvark {

/// A colour in four bytes: sRGB, straight alpha.
struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    static Rgba8 From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
    /// 0..1 to 0..255.
    static uint8_t ToByte(float share) {
        return static_cast<uint8_t>((share < 0 ? 0 : share > 1 ? 1 : share) * 255 + 0.5f);
    }
    bool operator==(const Rgba8&) const = default;
};

/// Pixels in memory, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;

    Rgba8& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Rgba8 At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace Dunvark
