// The forms with one face: quads and discs.
#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {
namespace {

struct FlatForm : Form {
    std::string facing = "z";
    Vec4 uv{0, 0, 1, 1};  ///< at the bottom left and top right corners

    void DeclareFields(Fields& fields) override {
        FIELD(facing);
        FIELD(uv);
    }

    // Taking the point one unit along the named axis gives a unit normal: "-y" becomes (0, -1, 0).
    // A name other than x, y or z throws DataError.
    Vec3 Normal() const {
        const bool negative = facing.starts_with('-');
        const auto axis = EnumFromName<SolidAxis>(std::string_view(facing).substr(negative ? 1 : 0));
        Demand(axis.has_value(), "facing must be x, y, z, -x, -y or -z");
        return SectionPoint(*axis, Vec2(0), negative ? -1 : 1);
    }

    /// The outline spans -1..1, and runs from x towards y.
    Mesh Fill(const Outline& outline, Vec2 halfSize) const {
        const Vec3 normal = Normal();
        // Up must not be parallel to the normal, or the cross product would vanish.
        const Vec3 up = normal.y == 0 ? Axis::Up : Axis::Forward;
        const Vec3 right = Cross(normal, up);
        Mesh mesh;
        for (Vec2 point : outline) {
            // The texture position maps -1..1 to 0..1 first: with uv 0, 0, 0.5, 1 the point (1,
            // -1) gets (0.5, 0).
            mesh.vertices.push_back({right * point.x * halfSize.x + up * point.y * halfSize.y, normal,
                                     glm::mix(Vec2(uv), Vec2(uv.z, uv.w), point * 0.5f + 0.5f)});
        }
        // Cross(right, up) is -normal, so the outline runs against its normal; swapping i and i -
        // 1 turns the triangles to face along it. The fan from point 0 needs a convex outline.
        for (uint32_t i = 2; i < outline.size(); ++i) mesh.indices.insert(mesh.indices.end(), {0, i, i - 1});
        return mesh;
    }
};

struct Quad : FlatForm {
    Vec2 quad{0};

    void DeclareFields(Fields& fields) override {
        FlatForm::DeclareFields(fields);
        FIELD(quad);
    }

    void Check() const override { Demand(quad.x > 0 && quad.y > 0, "a quad's size must be positive"); }

    Mesh Build(const FormDetail&) const override { return Fill({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, quad * 0.5f); }
};

struct Disc : FlatForm {
    Vec2 disc{0};
    int sides = 16;

    void DeclareFields(Fields& fields) override {
        FlatForm::DeclareFields(fields);
        FIELD(disc);
        FIELD(sides);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(disc.x > 0 && disc.y > 0, "a disc's radius must be positive");
    }

    Mesh Build(const FormDetail& detail) const override {
        // The larger radius decides the number of sides, as it strays furthest from the curve. The
        // radii are half sizes already, unlike a quad's size.
        return Fill(Circle(detail.Sides(sides, std::max(disc.x, disc.y))), disc);
    }
};

}  // namespace

std::unique_ptr<Form> MakeQuad() { return std::make_unique<Quad>(); }
std::unique_ptr<Form> MakeDisc() { return std::make_unique<Disc>(); }

}  // namespace Dunvark
