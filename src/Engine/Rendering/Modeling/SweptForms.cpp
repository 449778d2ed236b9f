// The forms that follow a line: lofts and rods.
#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {
namespace {

/// Spans -1..1. `round` goes from 0, a square, to 1, a circle.
Outline RoundedSquare(float round, int cornerSteps) {
    Outline outline;
    // Each corner gives cornerSteps + 1 points whatever `round` is, so outlines of any roundness
    // match point for point. At 0 the points of a corner all fall together on it, and at 1 the
    // four arcs join into one circle.
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 centre = Vec2(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1) * (1 - round);
        for (int step = 0; step <= cornerSteps; ++step) {
            // The remainder takes the last step of the last corner back to angle 0. With 3 steps
            // that is (3 * 3 + 3) % 12 = 0, so a full circle closes on exactly its first point,
            // without rounding error.
            const int turn = (corner * cornerSteps + step) % (4 * cornerSteps);
            const float angle = Pi / 2 * static_cast<float>(turn) / static_cast<float>(cornerSteps);
            outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * round);
        }
    }
    return outline;
}

struct Loft : Form {
    // The places of the numbers in a section. The first three are required, and Get supplies the
    // rest when a section ends early.
    enum Measure { Along, Width, Height, Rise, Round, Aside, MeasureCount };

    std::vector<std::vector<float>> loft;
    SolidAxis axis = SolidAxis::z;
    int sides = 12;
    float round = 0.5f;

    void DeclareFields(Fields& fields) override {
        FIELD(loft);
        FIELD(axis);
        FIELD(sides);
        FIELD(round);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(loft.size() >= 2, "a loft needs two sections");
        for (const auto& section : loft) {
            // Height is index 2, so a section that passes has at least the three numbers that
            // Build reads without Get.
            Demand(section.size() > Height && section.size() <= MeasureCount, "a section has 3 to 6 numbers");
            Demand(section[Width] >= 0 && section[Height] >= 0, "a section's size must not be negative");
        }
    }

    static float Get(const std::vector<float>& section, size_t measure, float fallback = 0) {
        return measure < section.size() ? section[measure] : fallback;
    }

    Mesh Build(const FormDetail& detail) const override {
        float radius = 0;
        for (const auto& section : loft) {
            // The largest corner radius of any section decides the detail of all. A section of 2
            // by 1 with a roundness of 0.5 counts as 0.5.
            radius = std::max(radius, std::max(section[Width], section[Height]) / 2 * Get(section, Round, round));
        }
        // Every ring gets the same number of steps. Twelve sides make 3 steps to a corner, thus 16
        // points to a ring.
        const int cornerSteps = std::max(1, detail.Sides(sides, radius) / 4);
        // Corners no larger than the permitted error turn square in all sections, and the skin
        // then keeps its default smoothing.
        const float rounding = radius > detail.error ? 1 : 0;
        Skin skin;
        if (sides >= 8 && rounding > 0) skin = {.smoothAround = RoundBend, .smoothAlong = GentleBend};
        for (const auto& section : loft) {
            // The outline spans 2, hence the half size. The offset takes Aside before Rise, the
            // reverse of their order in a section.
            skin.AddRing(axis, RoundedSquare(Clamp01(Get(section, Round, round)) * rounding, cornerSteps),
                         section[Along], Vec2(section[Width], section[Height]) * 0.5f,
                         {Get(section, Aside), Get(section, Rise)});
        }
        return detail.Finish(std::move(skin));
    }
};

struct Rod : Form {
    std::vector<Vec3> rod;
    Vec2 radius{0};
    float taper = 1;
    int sides = 6;

    void DeclareFields(Fields& fields) override {
        FIELD(rod);
        FIELD(radius);
        FIELD(taper);
        FIELD(sides);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(radius.x > 0 && radius.y > 0 && taper >= 0, "a rod needs a positive radius");
        Demand(rod.size() >= 2, "a rod needs two points");
        for (size_t i = 0; i + 1 < rod.size(); ++i) {
            Demand(Heading(i) != Vec3(0), "a rod's point repeats the one before");
            // The limit lets a rod turn by up to about 172 degrees. Nearer to a reversal the two
            // headings almost cancel, and Build has no usable mitre.
            Demand(i == 0 || Dot(Heading(i - 1), Heading(i)) > -0.99f, "a rod doubles back on itself");
        }
    }

    // The direction from point `leg` to the next, so `leg` must be less than the number of points
    // minus one.
    Vec3 Heading(size_t leg) const { return Normalized(rod[leg + 1] - rod[leg]); }

    Mesh Build(const FormDetail& detail) const override {
        // The bounds of a bent rod say nothing of how thin it is.
        if (2 * std::max(radius.x, radius.y) < detail.error * FormDetail::ThinnestPixels) return {};
        const size_t legs = rod.size() - 1;
        const bool loop = rod.front() == rod.back();
        // A strap of four sides measures its radius to the flats.
        const Vec2 size = sides == 4 ? radius * std::sqrt(2.0f) : radius;
        const Outline circle = Circle(detail.Sides(sides, std::max(radius.x, radius.y)));
        Skin skin;
        if (sides > 4) skin = {.smoothAround = RoundBend, .smoothAlong = RoundBend};
        Vec3 heading = Heading(0);
        // Up cannot orient a rod that runs nearly along it, so a steep first leg takes Forward
        // instead.
        Quat frame = LookRotation(heading, std::abs(heading.y) > 0.99f ? Axis::Forward : Axis::Up);
        for (size_t i = 0; i <= legs; ++i) {
            // At this point `heading` is still that of the leg that ends here. The first point has
            // no such leg: a loop takes its last leg, and an open rod repeats its first, which
            // leaves the end cut square.
            const Vec3 before = i > 0 ? heading : Heading(loop ? legs - 1 : 0);
            const Vec3 after = Heading(std::min(i, legs - 1));
            // Turning the previous frame by just the bend, rather than making a new one from Up,
            // keeps the section from twisting along the rod.
            frame = FromToRotation(heading, after) * frame;
            heading = after;
            // The ring lies in the plane that halves the bend, so the rod keeps its thickness.
            const Vec3 mitre = before + after;
            // The taper goes by point, not by length. With five points and a taper of 0.5, the
            // middle one is scaled by 0.75 wherever it lies.
            const float scale = Lerp(1, taper, static_cast<float>(i) / static_cast<float>(legs));
            Skin::Ring& ring = skin.rings.emplace_back();
            for (Vec2 point : circle) {
                const Vec3 offset = frame * Vec3(point * size * scale, 0);
                // Slides the point along the leg until its offset is at right angles to the mitre.
                // In a right-angled bend, an offset of 1 on the outside or inside grows to 1.414.
                // The floor of 0.01 is what the divisor comes to at the sharpest turn that Check
                // lets through.
                ring.push_back(rod[i] + offset - after * Dot(offset, mitre) / std::max(Dot(after, mitre), 0.01f));
            }
        }
        // The carried frame may come back turned, and a taper changes the size, so the last ring
        // is replaced to meet the first exactly.
        if (loop) skin.rings.back() = skin.rings.front();
        return detail.Finish(std::move(skin));
    }
};

}  // namespace

std::unique_ptr<Form> MakeLoft() { return std::make_unique<Loft>(); }
std::unique_ptr<Form> MakeRod() { return std::make_unique<Rod>(); }

}  // namespace Dunvark
