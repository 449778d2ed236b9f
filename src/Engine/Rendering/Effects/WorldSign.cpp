/*
 * Composes sprite and text into one bitmap on the CPU and draws it as a plate. Draw keeps the
 * bitmap until something it was made from changes, since Compose lays out and rasterizes
 * everything again. The tint and the near fade are applied to the plate, so they never cause a new
 * picture.
 */
#include "Engine/Rendering/Effects/WorldSign.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Text/Font.h"
#include "Engine/Rendering/Text/TextLayout.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

/// The pixels of a picture, whatever its shape.
constexpr float PictureArea = 256 * 256;
constexpr float LongestSide = 2048;
constexpr float TextMargin = 0.04f;  // of the width, on each side

// Lays a colour over a pixel whose alpha is not multiplied in. Half-opaque text over a clear pixel
// gets weight 0.5 / 0.5 = 1, the pure text colour; over an opaque one it gets 0.5. The early
// return also avoids 0 / 0.
void Cover(Rgba8& pixel, Color color) {
    if (color.a <= 0) return;
    const Color below{pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
    const float alpha = Lerp(below.a, 1, color.a);
    pixel = Rgba8::From(Lerp(below, color, color.a / alpha).WithAlpha(alpha));
}

void Stamp(Bitmap& bitmap, const GlyphPicture& glyph, Vec2 pen, Color color) {
    const int left = RoundToInt(pen.x) + glyph.left;
    // The pen counts upwards from the bottom edge, the bitmap's rows downwards from the top.
    const int top = bitmap.height - RoundToInt(pen.y) - glyph.top;
    // The bounds clip the glyph to the bitmap: with `top` at -3, its first three rows are skipped.
    for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y)
        for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x)
            Cover(bitmap.At(left + x, top + y), color.WithAlpha(color.a * glyph.coverage[y * glyph.width + x] / 255));
}

}  // namespace

REGISTER_COMPONENT(WorldSign);

void WorldSign::DeclareFields(Fields& fields) {
    FIELD(sprite);
    FIELD(text);
    FIELD(size);
    FIELD(textSize);
    FIELD(textColor);
    FIELD(color);
    FIELD(faceCamera);
    FIELD(fadeNear);
}

void WorldSign::Draw(EffectBatch& batch) const {
    if (size.x <= 0 || size.y <= 0) return;
    if (const auto content = std::tie(sprite, text, size, textSize, textColor); !picture_ || content != composed_) {
        // A new bitmap each time, so a picture already handed to a batch is never altered.
        picture_ = std::make_shared<const Bitmap>(Compose());
        composed_ = content;
    }
    const Node& node = GetNode();
    Color tint = color;
    // A sign that the camera comes up to would otherwise fill the screen.
    if (fadeNear > 0) tint.a *= InverseLerp(fadeNear / 2, fadeNear, Distance(node.Position(), batch.Eye()));
    if (tint.a <= 0) return;
    batch.AddPlate(node.Position(), faceCamera ? batch.EyeRotation() : node.Rotation(), size * Vec2(node.Scale()), tint,
                   {.shape = EffectShape::Picture, .picture = picture_});
}

Bitmap WorldSign::Compose() const {
    // Keeps the sign's proportions at a steady pixel count: 2 by 0.5 m becomes 512 by 128. Draw
    // has already turned away sizes of 0, which would divide by zero here.
    const Vec2 pixels = glm::clamp(glm::round(size * std::sqrt(PictureArea / (size.x * size.y))), 1.0f, LongestSide);
    const int width = static_cast<int>(pixels.x), height = static_cast<int>(pixels.y);
    // Clear pixels carry the text's colour, which filtering would otherwise mix into its edges.
    const Rgba8 clear = Rgba8::From(textColor.WithAlpha(0));
    Bitmap bitmap = sprite ? sprite->Rasterize(width, height)
                           : Bitmap{width, height, std::vector(static_cast<size_t>(width) * height, clear)};

    const Vec2 margin{pixels.x * TextMargin, 0};
    TextLayout layout;
    // The layout gets the width less both margins, so each pen is moved right by one margin when
    // stamped.
    layout.Arrange(text, {.size = textSize * pixels.y, .bold = true, .minSize = 1}, pixels - margin * 2.0f);
    for (const PlacedGlyph& glyph : layout.Glyphs())
        Stamp(bitmap, DefaultFont().Rasterize({glyph.character, layout.FontSize(), true}), glyph.pen + margin,
              textColor);
    return bitmap;
}

}  // namespace Dunvark
