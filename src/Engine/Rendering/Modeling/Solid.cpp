/*
 * Builds the coloured mesh of a solid and everything inside it. Solid::Build settles the look and
 * the permitted error, meshes its form or recursively its members once, and then appends that
 * single mesh for each copy. Brightness variation and darkening come last, on finished vertices,
 * so those of a group act on top of its members' own.
 */
#include "Engine/Rendering/Modeling/Solid.h"

#include "Engine/Core/Random.h"

namespace Dunvark {
namespace {

constexpr size_t MostVertices = 2'000'000;

Vec3 ScaleOf(const Mat4& pose) { return {Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2]))}; }

bool IsTooSmall(Vec3 size, float error) {
    std::array<float, 3> sorted{size.x, size.y, size.z};
    std::ranges::sort(sorted);
    // The smallest extent is ignored, or flat quads and discs would vanish. With an error of 0.1,
    // a solid goes when its longest side is under 0.15 or its middle one under 0.035.
    return sorted[2] < error * FormDetail::ShortestPixels || sorted[1] < error * FormDetail::ThinnestPixels;
}

void Brighten(Vertex& vertex, float factor) {
    for (uint8_t* part : {&vertex.color.r, &vertex.color.g, &vertex.color.b}) {
        *part = Rgba8::ToByte(static_cast<float>(*part) / 255 * factor);
    }
}

Mesh BuildForm(const Form& form, const SolidLook& look, float error) {
    Mesh mesh = form.Build({error, look.smooth, look.tile});
    mesh.RecalculateBounds();
    if (IsTooSmall(mesh.bounds.size, error)) return {};
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = Rgba8::From(look.color.value_or(Color{}) * Color{look.shade, look.shade, look.shade});
        vertex.paint = Rgba8::ToByte(look.paint.value_or(0));
        vertex.gloss = Rgba8::ToByte(look.gloss.value_or(0));
        vertex.glow = Rgba8::ToByte(look.glow.value_or(0));
    }
    return mesh;
}

void DarkenDownwards(Mesh& mesh, float amount) {
    mesh.RecalculateBounds();
    for (Vertex& vertex : mesh.vertices) {
        // The factor falls from 1 at the top to 1 - amount at the bottom: 0.3 leaves 0.85 halfway
        // down.
        Brighten(vertex, 1 - amount * InverseLerp(mesh.bounds.Max().y, mesh.bounds.Min().y, vertex.position.y));
    }
}

void AppendWithinLimit(Mesh& mesh, const Mesh& other, const Mat4& transform) {
    Demand(mesh.vertices.size() + other.vertices.size() <= MostVertices, "the model has too many vertices");
    mesh.Append(other, transform);
}

}  // namespace

SolidLook SolidLook::Within(const SolidLook& group) const {
    // Tests whether a value is present, not what it is, so a solid's own smooth = false wins over
    // a group's true.
    const auto either = [](const auto& own, const auto& inherited) { return own ? own : inherited; };
    return {either(color, group.color), shade * group.shade,      either(paint, group.paint),
            either(gloss, group.gloss), either(glow, group.glow), either(smooth, group.smooth),
            either(tile, group.tile)};
}

Mesh Solid::Build(float error, const SolidLook& groupLook) const {
    const SolidLook ownLook = look.Within(groupLook);
    const Vec3 scale = ScaleOf(pose);
    // Converts the error to the solid's own units: enlarged 10 times, an error of 0.1 becomes
    // 0.01. The largest scale is used because flaws show most there.
    const float ownError = error / std::max({scale.x, scale.y, scale.z});
    Mesh single = form ? BuildForm(*form, ownLook, ownError) : Mesh{};
    for (const Solid& member : members) AppendWithinLimit(single, member.Build(ownError, ownLook), Mat4(1));

    Mesh mesh;
    // The seed depends only on the number of copies, so rebuilding at another level of detail
    // keeps each copy's brightness.
    Random random(copies.size());
    for (const Mat4& copy : copies) {
        const size_t first = mesh.vertices.size();
        // The pose acts first, then the copy's transform. A solid with no copies yields an empty
        // mesh.
        AppendWithinLimit(mesh, single, copy * pose);
        if (vary == 0) continue;
        const float brightness = 1 + random.Range(-vary, vary);
        for (Vertex& vertex : std::span(mesh.vertices).subspan(first)) Brighten(vertex, brightness);
    }
    if (darken != 0) DarkenDownwards(mesh, darken);
    return mesh;
}

}  // namespace Dunvark
