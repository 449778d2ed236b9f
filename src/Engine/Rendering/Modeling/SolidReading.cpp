/*
 * Reads one solid, with any solids nested in it, from a data value. The key found in the value
 * picks the form, whose fields are then declared beside those for look and arrangement, so that a
 * single read fills them all. Only afterwards are the measures checked and the pose and copies
 * worked out.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Model.h"
#include "Engine/Rendering/Modeling/Solid.h"
#include "Engine/Rendering/Modeling/SolidRepeat.h"

namespace Dunvark {
namespace {

struct FormKind {
    std::string_view key;
    std::unique_ptr<Form> (*make)();
};

// The first kind whose key is present wins. Each key must also be a field that the form declares,
// as the same value is read for its main measure.
constexpr FormKind FormKinds[] = {
    {"box", MakeBox},     {"cylinder", MakeCylinder}, {"cone", MakeCone}, {"sphere", MakeSphere},
    {"lathe", MakeLathe}, {"extrude", MakeExtrusion}, {"loft", MakeLoft}, {"rod", MakeRod},
    {"quad", MakeQuad},   {"disc", MakeDisc},
};

std::unique_ptr<Form> MakeFormOf(const Value& solid) {
    for (const FormKind& kind : FormKinds) {
        if (solid.Find(kind.key)) return kind.make();
    }
    Demand(solid.Find("solids") || solid.Find("include"),
           "expected one of box, cylinder, cone, sphere, lathe, extrude, loft, rod, quad, disc, solids, include");
    // Null marks a group, which has members in place of a form.
    return nullptr;
}

void DeclareLook(SolidLook& look, Fields& fields) {
    fields("color", look.color);
    fields("shade", look.shade);
    fields("paint", look.paint);
    fields("gloss", look.gloss);
    fields("glow", look.glow);
    fields("smooth", look.smooth);
    fields("tile", look.tile);
}

/// The keys that say where a solid and its copies go.
struct Arrangement {
    Vec3 at{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    Value repeat;
    std::string mirror;

    void DeclareFields(Fields& fields) {
        FIELD(at);
        FIELD(rotation);
        FIELD(scale);
        FIELD(repeat);
        FIELD(mirror);
    }

    std::vector<Mat4> Copies() const {
        std::vector<Mat4> copies = repeat.IsNull() ? std::vector{Mat4(1)} : ReadSolidRepeat(repeat);
        Demand(mirror.size() <= 3 && mirror.find_first_not_of("xyz") == std::string::npos,
               "mirror names axes, such as \"x\" or \"xz\"");
        // Each axis doubles the copies made so far: three copies with "xz" become twelve. The flip
        // is applied last, so it mirrors across the parent's origin and not the solid's.
        for (char axis : mirror) {
            Mat4 flip(1);
            flip[axis - 'x'] *= -1;
            // The count is taken beforehand because the list grows inside the loop.
            for (size_t i = 0, count = copies.size(); i < count; ++i) copies.push_back(flip * copies[i]);
        }
        return copies;
    }
};

}  // namespace

void Codec<Solid>::Read(Solid& solid, const Value& value, FieldContext& context) {
    std::unique_ptr<Form> form = MakeFormOf(value);
    Arrangement arrangement;
    AssetRef<Model> included;

    Fields fields = Fields::Of(arrangement);
    DeclareLook(solid.look, fields);
    fields("vary", solid.vary);
    fields("darken", solid.darken);
    if (form) {
        form->DeclareFields(fields);
    } else {
        fields("solids", solid.members);
        fields("include", included);
    }
    fields.Read(value, context);

    // The measures start at zero and have values only after the read, so the check cannot come
    // sooner.
    if (form) form->Check();
    // The product is zero as soon as one axis is. Negative scales pass.
    Demand(arrangement.scale.x * arrangement.scale.y * arrangement.scale.z != 0, "scale must not be zero");
    // Texture coordinates are divided by the tile, so neither part may be zero.
    Demand(!solid.look.tile || solid.look.tile->x * solid.look.tile->y != 0, "tile must not be zero");
    // An included model joins as one more member, after any listed solids, and so takes what its
    // look leaves out from this solid.
    if (included) solid.members.push_back(*included->source);
    solid.form = std::move(form);
    solid.pose = Placement(arrangement.at, arrangement.rotation, arrangement.scale);
    solid.copies = arrangement.Copies();
}

}  // namespace Dunvark
