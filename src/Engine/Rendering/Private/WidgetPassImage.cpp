/*
 * Turns an image into quads: a sprite, or a plain rounded shape with an optional border. AddImage
 * first settles the box, since gradients and fill cuts are measured in its final size, then draws
 * each convex piece of the filled share through AddSprite or AddShape. Both take a region from the
 * atlas and lay it out as nine cells, so that corners keep their size while the middle stretches.
 */
#include "Engine/Rendering/Private/WidgetPass.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

constexpr float LargestRadius = 1000;  // pixels

/// The four lines along each axis that cut a box into nine cells, and the texels that lie on them.
struct Slices {
    std::array<Vec2, 4> points;
    std::array<Vec2, 4> texels;
    bool hollow = false;
};

void AddSlices(WidgetMesh& mesh, const WidgetBox& box, const WidgetPaint& paint, const Slices& slices) {
    const auto at = [](const std::array<Vec2, 4>& lines, size_t x, size_t y) { return Vec2(lines[x].x, lines[y].y); };
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            if (slices.hollow && x == 1 && y == 1) continue;
            mesh.AddQuad(box, paint, at(slices.points, x, y), at(slices.points, x + 1, y + 1), at(slices.texels, x, y),
                         at(slices.texels, x + 1, y + 1));
        }
    }
}

// In a box of 300 by 100, a square of 64 at scale 1 grows by the smaller factor, 1.5625, to 100 by
// 100 and moves 100 pixels to the right. The origin must be moved while `size` is still the old
// one.
void FitAspect(WidgetBox& box, Vec2 nativeSize) {
    const Vec2 shape = nativeSize * box.scale;
    const Vec2 fitted = shape * std::min(box.size.x / shape.x, box.size.y / shape.y);
    box.origin = box.ToScreen((box.size - fitted) * 0.5f);
    box.size = fitted;
}

/// Plain shapes that touch must leave no seam; a sprite must rather keep its size while it moves.
void SnapToPixels(WidgetBox& box, bool keepSize) {
    const Vec2 origin = glm::round(box.origin);
    // From 10.4 with a size of 20.3, the end at 30.7 rounds to 31, just as a neighbour's start
    // there does, and the size becomes 21. With `keepSize` it is 20 wherever the box lies.
    box.size = glm::max(keepSize ? glm::round(box.size) : glm::round(box.origin + box.size) - origin, 1.0f);
    box.origin = origin;
}

WidgetPaint PaintOf(const Image& image, Color color, Vec2 size) {
    const Color end = color * image.gradientTint;
    // Up is positive, so the tinted end is at the bottom and the plain colour at the top.
    if (image.gradient == ImageGradient::Vertical) return {end, color, {0, 1 / size.y}};
    if (image.gradient == ImageGradient::Horizontal) return {color, end, {1 / size.x, 0}};
    return {color};
}

/// The half of the box that lies clockwise (`side` 1) or counter-clockwise (-1) of a ray from its middle.
HalfPlane BesideRay(Vec2 size, float degrees, float side) {
    // Degrees run clockwise from straight up: at 0 with `side` 1 the normal is (1, 0), which keeps
    // the right half.
    const Vec2 normal = Vec2(std::cos(degrees * Deg2Rad), -std::sin(degrees * Deg2Rad)) * side;
    return {normal, Dot(normal, size * 0.5f)};
}

/// Calls `draw(cuts)` for each convex piece of the image's filled share.
template <class DrawPiece>
void ForEachFilledPiece(const Image& image, Vec2 size, DrawPiece&& draw) {
    using Cuts = std::array<HalfPlane, 2>;
    const float amount = image.FillAmount();
    if (amount >= 1) return draw(Cuts{});
    switch (image.fill) {
        // A quarter of a box 200 wide keeps x up to 50; both signs are turned because a half plane
        // keeps what is above its offset.
        case ImageFill::FromLeft: return draw(Cuts{HalfPlane{{-1, 0}, -size.x * amount}});
        case ImageFill::FromRight: return draw(Cuts{HalfPlane{{1, 0}, size.x * (1 - amount)}});
        case ImageFill::FromBottom: return draw(Cuts{HalfPlane{{0, -1}, -size.y * amount}});
        case ImageFill::FromTop: return draw(Cuts{HalfPlane{{0, 1}, size.y * (1 - amount)}});
        case ImageFill::Clockwise:
        case ImageFill::CounterClockwise: break;
    }
    const float sweep = amount * 360;
    const float start = image.fillStart - (image.fill == ImageFill::Clockwise ? 0 : sweep);
    // Two half planes can only bound a wedge of up to 180 degrees. A share of 0.75 sweeps 270 and
    // is drawn as 0 to 180 and 180 to 270.
    for (float from = 0; from < sweep; from += 180)
        draw(Cuts{BesideRay(size, start + from, 1), BesideRay(size, start + std::min(sweep, from + 180), -1)});
}

}  // namespace

void WidgetPass::AddImage(const Image& image, const PlacedGraphic& placed, WidgetBox box) {
    if (image.FillAmount() <= 0 || placed.toScreen.Apply(placed.bounds).Intersection(placed.clip).IsEmpty()) return;
    if (image.sprite && image.preserveAspect) FitAspect(box, image.sprite->NativeSize());
    if (box.IsUpright()) SnapToPixels(box, image.sprite || image.cornerRadius > 0);

    const Color color = placed.FinalColor();
    ForEachFilledPiece(image, box.size, [&](const std::array<HalfPlane, 2>& cuts) {
        WidgetPaint paint = PaintOf(image, color, box.size);
        paint.cuts = cuts;
        if (image.sprite) return AddSprite(image, box, paint);
        // Without a colour of its own the border is all there is, a hollow frame in the image's
        // colour. With one, the shape is filled and the rim drawn over it.
        AddShape(box, paint, image.cornerRadius, image.borderColor ? 0 : image.border);
        if (image.borderColor && image.border > 0) {
            const WidgetPaint rim{.color = *image.borderColor * placed.tint.WithAlpha(color.a), .cuts = cuts};
            AddShape(box, rim, image.cornerRadius, image.border);
        }
    });
}

void WidgetPass::AddSprite(const Image& image, const WidgetBox& box, const WidgetPaint& paint) {
    const Vec2 native = image.sprite->NativeSize();
    const AtlasRegion region = atlas_.Picture(image.sprite, image.slice == Vec4(0) ? box.size : native * box.scale);
    if (region.IsEmpty()) return;

    // A sprite that is not sliced is all middle. Edges too large for the box shrink together.
    const Vec2 low{image.slice.x, image.slice.w}, high{image.slice.z, image.slice.y};
    // Edges of 20 and 20 units in a box 30 pixels wide get a scale of 0.75, and so 15 pixels each.
    const Vec2 edgeScale = glm::min(box.scale, box.size / glm::max(low + high, TinyLength));
    const auto texelAt = [&](Vec2 point) {
        // Box space has y up and the atlas has y down.
        return region.topLeft + Vec2(point.x, native.y - point.y) / native * region.size;
    };
    AddSlices(mesh_, box, paint,
              {{Vec2(0), low * edgeScale, box.size - high * edgeScale, box.size},
               {texelAt(Vec2(0)), texelAt(low), texelAt(native - high), texelAt(native)}});
}

void WidgetPass::AddShape(const WidgetBox& box, const WidgetPaint& paint, float cornerRadius, float border) {
    const float scale = std::min(box.scale.x, box.scale.y);
    const float limit = std::min({box.size.x / 2, box.size.y / 2, LargestRadius});
    // Steps of half a pixel let shapes that grow or shrink share corners: 7.3 becomes 7.5.
    const float radius = std::round(std::clamp(cornerRadius * scale, 0.0f, limit) * 2) / 2;
    const float rim = border > 0 ? std::max(1.0f, std::round(std::min(border * scale, limit))) : 0;
    const AtlasRegion corner = atlas_.Corner(radius, rim);
    if (corner.IsEmpty()) return;

    // One corner, mirrored, serves all four; the cells between them stretch its innermost texels.
    const Vec2 reach = glm::min(corner.size - 2.0f, box.size * 0.5f);
    const Vec2 outer = corner.topLeft, inner = outer + 1.0f + reach;
    if (radius == 0 && rim == 0 && box.IsUpright()) {
        // An upright box already ends on whole pixels and needs no soft edge, so one solid point
        // of the corner colours it all.
        const Vec2 solid = outer + corner.size - 1.0f;
        return mesh_.AddQuad(box, paint, Vec2(0), box.size, solid, solid);
    }
    AddSlices(mesh_, box, paint,
              {{Vec2(-1), reach, box.size - reach, box.size + 1.0f}, {outer, inner, inner, outer}, rim > 0});
}

}  // namespace Dunvark
