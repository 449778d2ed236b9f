/*
 * Combines finished bitmaps pixel by pixel, either side by side on a sheet or as a pair from which
 * transparency is worked out.
 */
#include "Pictures.h"

#include <algorithm>

namespace Dunvark {

Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    // Needs at least one picture, and the first sets the cell size for the rest.
    const int width = pictures.front().width, height = pictures.front().height;
    columns = std::min(columns, count);
    // Rows are rounded up: seven pictures in three columns take (7 + 2) / 3 = 3 rows, and the two
    // spare cells stay transparent.
    Bitmap sheet{width * columns, height * ((count + columns - 1) / columns)};
    sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height, {0, 0, 0, 0});
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            std::copy_n(pictures[i].pixels.begin() + y * width, width,
                        &sheet.At(i % columns * width, i / columns * height + y));
        }
    }
    return sheet;
}

Bitmap CutOut(const Bitmap& onBlack, const Bitmap& onWhite) {
    Bitmap cutOut = onBlack;
    for (size_t i = 0; i < cutOut.pixels.size(); ++i) {
        Rgba8& pixel = cutOut.pixels[i];
        // The more backdrop shows through, the more the two differ. Green of 60 on black and 187
        // on white gives alpha 255 - 127 = 128, and dividing by it restores the green to 60 * 255
        // / 128 = 119.
        const int alpha = std::clamp(255 - (onWhite.pixels[i].g - pixel.g), 0, 255);
        for (uint8_t* part : {&pixel.r, &pixel.g, &pixel.b}) {
            *part = static_cast<uint8_t>(std::min(255, *part * 255 / std::max(alpha, 1)));
        }
        pixel.a = static_cast<uint8_t>(alpha);
    }
    return cutOut;
}

}  // namespace Dunvark
