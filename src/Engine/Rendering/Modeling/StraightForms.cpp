// The forms with straight sides: boxes and extruded outlines.
#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {

enum class OutlinePlane { zy, xz, xy };  // in the order of the axes that they lie across
ENUM_NAMES(OutlinePlane, zy, xz, xy);

namespace {

/// The largest bevel, as a share of the solid's thickness.
constexpr float LargestBevel = 0.49f;

// Always gives eight points, so that rings with and without a chamfer can be joined. With a
// chamfer of 0 they coincide in pairs, and the faces between them are dropped as slivers. Sizes
// that an inset or taper makes negative are held at 0.
Outline ChamferedRectangle(Vec2 half, float chamfer) {
    half = glm::max(half, Vec2(0));
    const Vec2 inner = glm::max(half - chamfer, Vec2(0));
    return {{half.x, -inner.y}, {half.x, inner.y},   {inner.x, half.y},   {-inner.x, half.y},
            {-half.x, inner.y}, {-half.x, -inner.y}, {-inner.x, -half.y}, {inner.x, -half.y}};
}

// A box whose top may be narrowed by taper and moved sideways by shift, each given along x and z.
// A taper of 0 on both axes brings the top to a point.
struct Box : Form {
    Vec3 box{0};
    float bevel = 0;
    Vec2 taper{1};
    Vec2 shift{0};

    void DeclareFields(Fields& fields) override {
        FIELD(box);
        FIELD(bevel);
        FIELD(taper);
        FIELD(shift);
    }

    void Check() const override {
        Demand(box.x > 0 && box.y > 0 && box.z > 0, "a box's size must be positive");
        Demand(bevel >= 0 && taper.x >= 0 && taper.y >= 0, "bevel and taper must not be negative");
    }

    Mesh Build(const FormDetail& detail) const override {
        // Staying below half the thinnest side keeps opposite bevels apart: a box 0.2 thick takes
        // at most 0.098. A bevel too small to see becomes 0, which also saves two rings.
        const float edge = detail.Visible(std::min(bevel, LargestBevel * std::min({box.x, box.y, box.z})));
        Skin skin;
        const auto addRing = [&](float height, float inset) {
            const float share = height / box.y;
            const Vec2 half = Vec2(box.x, box.z) * 0.5f * Lerp(Vec2(1), taper, share);
            // The inset and the remaining chamfer add up to the bevel, so the end rings are plain
            // rectangles whose corners meet the chamfers of the full-size rings. Subtracting half
            // the height centres the box.
            skin.AddRing(SolidAxis::y, ChamferedRectangle(half - inset, edge - inset), height - box.y / 2, Vec2(1),
                         shift * share);
        };
        if (edge > 0) addRing(0, edge);
        addRing(edge, 0);
        addRing(box.y - edge, 0);
        if (edge > 0) addRing(box.y, edge);
        return detail.Finish(std::move(skin));
    }
};

struct Extrusion : Form {
    std::vector<std::vector<float>> extrude;  ///< two coordinates and, optionally, the corner's rounding
    OutlinePlane plane = OutlinePlane::zy;
    float depth = 0;
    float bevel = 0;
    float wall = 0;

    void DeclareFields(Fields& fields) override {
        FIELD(extrude);
        FIELD(plane);
        FIELD(depth);
        FIELD(bevel);
        FIELD(wall);
    }

    void Check() const override {
        Demand(depth > 0, "an extrusion needs a positive depth");
        Demand(bevel >= 0 && wall >= 0, "bevel and wall must not be negative");
        // Corner reads two numbers from each point, so this must come before Trace.
        for (const auto& point : extrude) Demand(point.size() == 2 || point.size() == 3, "a point has 2 or 3 numbers");
        // An infinite error hides every rounding, so the tests see just the plain corners. An
        // empty list gives no outline and fails for having no area.
        const Outline outline = Trace({.error = Infinity});
        Demand(!CrossesItself(outline), "the outline crosses itself");
        Demand(SignedArea(outline) != 0, "the outline has no area");
    }

    Vec2 Corner(size_t i) const { return {extrude[i % extrude.size()][0], extrude[i % extrude.size()][1]}; }

    Outline Trace(const FormDetail& detail) const {
        constexpr int RoundingSides = 16;  // of a whole circle
        Outline outline;
        for (size_t i = 0; i < extrude.size(); ++i) {
            const Vec2 corner = Corner(i), before = Corner(i + extrude.size() - 1), after = Corner(i + 1);
            // Of a repeated point only the last is kept, and the test against the point before
            // then leaves it unrounded. Writing a corner twice thus keeps it sharp.
            if (corner == after) continue;
            const float rounding = detail.Visible(extrude[i].size() > 2 ? extrude[i][2] : 0);
            if (rounding == 0 || corner == before) {
                outline.push_back(corner);
                continue;
            }
            // At most 0.49 of an edge goes to the rounding at either end, so two never overlap: on
            // an edge of 1, a rounding of 0.8 is cut to 0.49.
            const Vec2 from = corner + ClampLength((before - corner) * LargestBevel, rounding);
            const Vec2 to = corner + ClampLength((after - corner) * LargestBevel, rounding);
            // Sides returns at least 4 here, so there is at least one step to divide by.
            const int steps = detail.Sides(RoundingSides, rounding) / 4;
            for (int step = 0; step <= steps; ++step) {
                const float t = static_cast<float>(step) / static_cast<float>(steps);
                // A quadratic Bezier curve that starts at from, ends at to and is drawn towards
                // the corner.
                outline.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
            }
        }
        return outline;
    }

    Mesh Build(const FormDetail& detail) const override {
        // Relies on both enums having the same order: zy lies across x, xz across y and xy across
        // z.
        const auto axis = static_cast<SolidAxis>(plane);
        const float edge = detail.Visible(std::min(bevel, LargestBevel * (wall > 0 ? std::min(depth, wall) : depth)));
        const float half = depth / 2;
        const Outline outline = Trace(detail);
        // At full detail the steps of a right-angled rounding bend by at most about 28 degrees and
        // look smooth, while the square corners stay sharp.
        Skin skin{.smoothAround = GentleBend};
        if (edge > 0) skin.AddRing(axis, Inset(outline, edge), -half);
        skin.AddRing(axis, outline, edge - half);
        skin.AddRing(axis, outline, half - edge);
        if (edge > 0) skin.AddRing(axis, Inset(outline, edge), half);
        if (wall > 0) {
            // The skin goes on down the inside, from the far end back to the near one, and then
            // returns to its first ring. As first and last are equal, no caps close the hollow.
            for (float side : {half, -half}) skin.AddRing(axis, Inset(outline, wall), side);
            skin.rings.push_back(skin.rings.front());
        }
        return detail.Finish(std::move(skin));
    }
};

}  // namespace

std::unique_ptr<Form> MakeBox() { return std::make_unique<Box>(); }
std::unique_ptr<Form> MakeExtrusion() { return std::make_unique<Extrusion>(); }

}  // namespace Dunvark
