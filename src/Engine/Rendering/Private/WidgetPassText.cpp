/*
 * Draws a text as up to three layers of glyph quads: shadow, outline and face, each over the one
 * before. Text at the canvas's own scale gets glyphs of its exact size, and they are set on the
 * pixel grid if the box is upright. Other text takes coarse sizes from the atlas and stretches
 * them, so that a changing scale does not fill it with new glyphs.
 */
#include "Engine/Rendering/Private/WidgetPass.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

constexpr float LargestGlyph = 400;  // pixels; larger text is magnified
/// Small Latin letters look unevenly spaced on whole pixels, so they come in a few shifted versions.
constexpr float ShiftsPerPixel = 3;
constexpr float LargestShiftedGlyph = 32;
// Other characters are set on whole pixels, which keeps one version of each in the atlas.
constexpr char32_t LastShiftedCharacter = 0x7F;

float RoundToQuarter(float pixels) { return std::round(pixels * 4) / 4; }

}  // namespace

void WidgetPass::AddText(const Text& text, const PlacedGraphic& placed, const WidgetBox& box) {
    const Vec2 units = placed.bounds.Size();
    const Color color = placed.FinalColor();
    // The edge fades together with the text.
    const Color edgeColor = text.outlineColor.WithAlpha(text.outlineColor.a * color.a);
    if (text.shadow != Vec2(0)) AddTextLayer(text, units, box, {edgeColor, text.shadow, text.outline});
    if (text.outline > 0) AddTextLayer(text, units, box, {edgeColor, Vec2(0), text.outline});
    AddTextLayer(text, units, box, {color});
}

void WidgetPass::AddTextLayer(const Text& text, Vec2 boxUnits, const WidgetBox& box, const TextLayer& layer) {
    const TextLayout& layout = text.ArrangedIn(boxUnits);
    const float em = layout.FontSize();
    if (em <= 0) return;

    // Text on a scaled node may be in the middle of a tween: it takes one of a few sizes and is stretched to fit.
    const float wanted = em * std::max(box.scale.x, box.scale.y);
    const bool exact = Distance(box.scale, Vec2(Canvas::PixelsPerUnit())) < 1e-3f && wanted <= LargestGlyph;
    // An em of 20 at scale 1.5 wants 30 pixels. When not exact it is drawn at 32 and stretched by
    // 0.9375.
    const float size = exact ? RoundToQuarter(wanted) : std::min(WidgetAtlas::CoarseSize(wanted), LargestGlyph);
    const Vec2 stretch = exact ? Vec2(1) : box.scale * em / size;
    const bool snap = exact && box.IsUpright();

    GlyphRequest request{.size = size, .bold = text.style.bold, .outline = RoundToQuarter(layer.outline * size / em)};
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        Vec2 pen = glyph.pen * box.scale;
        request.character = glyph.character;
        if (snap) {
            const bool shifted = glyph.character <= LastShiftedCharacter && size <= LargestShiftedGlyph;
            const float steps = shifted ? ShiftsPerPixel : 1;
            const float step = std::round((box.origin.x + pen.x) * steps);
            // At x 10.4 with three steps, `step` is 31: the pen goes to pixel 10 and the glyph is
            // drawn shifted by a third. The origin is taken off again because the mesh adds it.
            request.shift = Repeat(step, steps) / steps;
            pen = Vec2(std::floor(step / steps), std::round(box.origin.y + pen.y)) - box.origin;
        }
        const AtlasRegion region = atlas_.Glyph(request);
        const Vec2 topLeft = pen + glm::round(layer.offset * box.scale) + region.bearing * stretch;
        const Vec2 extent = region.size * stretch;
        // The quad starts at its bottom left, which is the region's lower edge, as texels run
        // downwards. An empty region makes a quad without area, which AddQuad drops.
        mesh_.AddQuad(box, {layer.color}, topLeft - Vec2(0, extent.y), topLeft + Vec2(extent.x, 0),
                      region.topLeft + Vec2(0, region.size.y), region.topLeft + Vec2(region.size.x, 0));
    }
}

}  // namespace Dunvark
