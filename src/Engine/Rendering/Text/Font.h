#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Dunvark {

/// One way of drawing one character. Lengths are pixels.
struct GlyphRequest {
    char32_t character = 0;
    float size = 0;  ///< of the em
    bool bold = false;
    float outline = 0;  ///< grows the shape by this much all round
    float shift = 0;    ///< 0..1 to the right, for a pen between two pixels
};

struct GlyphPicture {
    int width = 0;
    int height = 0;
    int left = 0;                   ///< from the pen to the first column
    int top = 0;                    ///< from the baseline up to the top edge
    std::vector<uint8_t> coverage;  ///< top row first
};

/// An installed typeface.
class Font {
public:
    /// Throws an error that names `package` when the family is not installed.
    Font(const std::string& family, const std::string& package);
    ~Font();

    /// In ems, and so the same at every size.
    float Advance(char32_t character, bool bold) const;
    GlyphPicture Rasterize(const GlyphRequest& request) const;

private:
    struct Face;

    std::unique_ptr<Face> face_;
};

/// The face of every text; it has both Chinese and Latin glyphs. Opened on first use.
const Font& DefaultFont();

}  // namespace Dunvark
