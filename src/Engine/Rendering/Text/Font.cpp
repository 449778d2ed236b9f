/*
 * Looks up an installed font file through fontconfig, opens it with FreeType and turns single
 * characters into advances in ems or coverage pictures in pixels. The constructor opens the
 * library, the face and the stroker, which then serve each later call. Advance and Rasterize are
 * const, yet both load into the face's one glyph slot and so must not run at the same time on one
 * Font. Whatever a call needs from the slot it copies out before it returns.
 */
#include "Engine/Rendering/Text/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace Dunvark {
namespace {

/// Ems that bold adds to a stroke; any more closes up dense Chinese characters.
constexpr float BoldGrowth = 0.03f;

// The deleter is a stateless lambda, and unique_ptr skips it for null, so a failed creation needs
// no special case here.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* object) { Release(object); })>;

// FreeType counts lengths in 64ths of a pixel: 1.5 pixels become 96.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

struct FontFile {
    std::string path;
    int faceIndex = 0;
};

/// The path is empty when the family is not installed.
FontFile FindFontFile(const std::string& family) {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(), nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    // Listing gives only fonts that match the family, where fontconfig's matching would substitute
    // another one. The first hit is taken.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), pattern.get(), wanted.get()));
    FcChar8* path = nullptr;
    if (!found || found->nfont < 1 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) != FcResultMatch)
        return {};
    // The path belongs to the font set, so it is copied before `found` releases it.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.faceIndex);
    return file;
}

// Goes row by row because the pitch, the distance in bytes between rows, may differ from the
// width.
GlyphPicture CopyPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top, {}};
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), row, row + picture.width);
    }
    return picture;
}

}  // namespace

struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    // Closing the library also closes its faces, so the face has no call of its own; the stroker
    // must go before the library.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

Font::Font(const std::string& family, const std::string& package) : face_(std::make_unique<Face>()) {
    const FontFile file = FindFontFile(family);
    // FreeType returns 0 for success, so the chain stops at the first failure. The throw still
    // destroys face_, which releases what was opened by then.
    if (file.path.empty() || FT_Init_FreeType(&face_->library) ||
        FT_New_Face(face_->library, file.path.c_str(), file.faceIndex, &face_->face) ||
        FT_Stroker_New(face_->library, &face_->stroker))
        throw std::runtime_error(fmt::format("the font \"{}\" is missing: install the package {}", family, package));
}

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) const {
    // Unscaled advances are in font units: 512 of 2048 units per em gives 0.25, or 0.28 in bold.
    // Bold is added outside the cache, so one entry serves both weights. A character that fails to
    // load stays at 0 and is not tried again.
    const auto [entry, added] = face_->advances.try_emplace(character, 0.0f);
    const FT_Face face = face_->face;
    if (added && FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0)
        entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
    return entry->second + (bold ? BoldGrowth : 0);
}

GlyphPicture Font::Rasterize(const GlyphRequest& request) const {
    const FT_Face face = face_->face;
    // Zero resolutions mean 72 dpi, where a point is a pixel, and the zero width follows the
    // height.
    if (FT_Set_Char_Size(face, 0, ToFixed(std::max(request.size, 1.0f)), 0, 0) ||
        FT_Load_Char(face, request.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
        return {};
    if (request.bold) {
        // At size 32 this is 61 units, just under a pixel, across and 30 upwards. Advance widens
        // bold by the same share of an em.
        const FT_Pos growth = ToFixed(request.size * BoldGrowth);
        FT_Outline_EmboldenXY(&face->glyph->outline, growth, growth / 2);
    }
    FT_Outline_Translate(&face->glyph->outline, ToFixed(request.shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (request.outline > 0) {
        FT_Stroker_Set(face_->stroker, ToFixed(request.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, face_->stroker, /*inside=*/false, /*destroy=*/true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Ownership starts only here because the stroke and the conversion each replace the glyph that
    // the pointer names. If the conversion fails, this releases the outline.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? CopyPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

const Font& DefaultFont() {
    // If the constructor throws, the static stays unset and the next call tries again.
    static const Font font("WenQuanYi Micro Hei", "fonts-wqy-microhei");
    return font;
}

}  // namespace Dunvark
