// The forms that are round about an axis.
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Modeling/Form.h"

namespace Dunvark {
namespace {

struct TurnedForm : Form {
    SolidAxis axis = SolidAxis::y;
    int sides = 12;

    void DeclareFields(Fields& fields) override {
        FIELD(axis);
        FIELD(sides);
    }

    /// Each point of the profile is a radius and a place along the axis.
    Mesh Turn(const std::vector<Vec2>& profile, const FormDetail& detail) const {
        constexpr int MostSidesOfAPrism = 6;
        // The widest point sets the number of sides for the whole form, since all rings share one
        // circle.
        const Outline circle = Circle(detail.Sides(sides, std::ranges::max(profile, {}, [](Vec2 p) { return p.x; }).x));
        Skin skin;
        // With six sides or fewer the skin keeps its default smoothing.
        if (sides > MostSidesOfAPrism) skin = {.smoothAround = RoundBend, .smoothAlong = GentleBend};
        for (Vec2 point : profile) skin.AddRing(axis, circle, point.y, Vec2(point.x));
        return detail.Finish(std::move(skin));
    }
};

struct Lathe : TurnedForm {
    std::vector<Vec2> lathe;

    void DeclareFields(Fields& fields) override {
        TurnedForm::DeclareFields(fields);
        FIELD(lathe);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(lathe.size() >= 2, "a profile needs two points");
        for (Vec2 point : lathe) Demand(point.x >= 0, "a radius must not be negative");
    }

    Mesh Build(const FormDetail& detail) const override {
        // Thins the profile to suit the detail. Each inner point is measured against the line from
        // the last point kept to the next one given, and is dropped if it lies nearer than half
        // the error. With an error of 0.1, a point 0.03 off the line goes and one 0.06 off stays.
        // Both ends are kept, so Check's two points are enough.
        std::vector<Vec2> profile{lathe.front()};
        for (size_t i = 1; i + 1 < lathe.size(); ++i) {
            const Vec2 nearest =
                Lerp(profile.back(), lathe[i + 1], InverseLerp(profile.back(), lathe[i + 1], lathe[i]));
            if (Distance(nearest, lathe[i]) >= detail.error / 2) profile.push_back(lathe[i]);
        }
        profile.push_back(lathe.back());
        return Turn(profile, detail);
    }
};

struct Cylinder : TurnedForm {
    // Serves both cylinder and cone, which differ in the name of their size field and in the
    // default taper, 1 or 0.
    Cylinder(std::string_view kindName, float defaultTaper) : kind(kindName), taper(defaultTaper) {}

    // Only a view, so the text must outlive the form. The factories pass literals.
    std::string_view kind;
    Vec2 size{0};  ///< radius and length
    float taper;
    float bevel = 0;
    float hole = 0;

    void DeclareFields(Fields& fields) override {
        TurnedForm::DeclareFields(fields);
        fields(kind, size);
        FIELD(taper);
        FIELD(bevel);
        FIELD(hole);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(size.x > 0 && size.y > 0, "radius and length must be positive");
        Demand(bevel >= 0 && taper >= 0, "bevel and taper must not be negative");
        Demand(hole >= 0 && hole < size.x, "the hole must be smaller than the radius");
    }

    Mesh Build(const FormDetail& detail) const override {
        const float half = size.y / 2, bore = detail.Visible(hole);
        // A bevel stops just short of half the length, so the two side points keep their order: at
        // a length of 2 they come no closer than -0.02 and 0.02. Nor may it be wider than the wall
        // around the hole.
        const float edge = detail.Visible(std::min({bevel, half * 0.98f, size.x - hole}));
        // The radius of the slanted side at a height measured from the middle. With radius 1,
        // length 2 and taper 0.5, it is 0.75 at height 0.
        const auto side = [&](float along) { return Vec2(size.x * Lerp(1, taper, along / size.y + 0.5f), along); };
        std::vector<Vec2> profile{side(edge - half), side(half - edge)};
        // The profile runs up the outside, so the lower bevel point goes in front and the upper
        // one at the back. The maximum keeps the upper one from crossing the bore, or from going
        // below 0 where a cone comes to its tip.
        if (edge > 0) {
            profile.insert(profile.begin(), {size.x - edge, -half});
            profile.emplace_back(std::max(size.x * taper - edge, bore * taper), half);
        }
        // Goes on down the inside and back to the first point, which closes the wall into a tube.
        // The list copies profile.front() before the insertion can move the storage.
        if (bore > 0) profile.insert(profile.end(), {{bore * taper, half}, {bore, -half}, profile.front()});
        return Turn(profile, detail);
    }
};

struct Sphere : Form {
    Vec3 sphere{0};
    int sides = 12;
    float jitter = 0;
    uint32_t seed = 0;

    void DeclareFields(Fields& fields) override {
        FIELD(sphere);
        FIELD(sides);
        FIELD(jitter);
        FIELD(seed);
    }

    void Check() const override {
        CheckSides(sides);
        Demand(sphere.x > 0 && sphere.y > 0 && sphere.z > 0, "a sphere's radius must be positive");
        Demand(jitter >= 0 && jitter <= 0.5f, "jitter must be 0 to 0.5");
    }

    Mesh Build(const FormDetail& detail) const override {
        const int around = detail.Sides(sides, std::max({sphere.x, sphere.y, sphere.z}));
        // A band covers half a turn where the sides cover a whole one, so half as many suffice,
        // rounded up: 12 sides give 6 bands and 7 give 4.
        const int bands = std::max(3, (around + 1) / 2);
        Skin skin;
        if (jitter == 0) skin = {.smoothAround = RoundBend, .smoothAlong = RoundBend};
        for (int band = 0; band <= bands; ++band) {
            const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
            // Staggered rings make even triangles, which suit a faceted lump.
            const float phase = jitter > 0 ? static_cast<float>(band) / 2 : 0;
            // The sine of a float Pi is not quite 0, so the poles are set to it and all their
            // points coincide.
            const float radius = band % bands == 0 ? 0 : std::sin(angle);
            skin.AddRing(SolidAxis::y, Circle(around, phase), -std::cos(angle) * sphere.y,
                         Vec2(sphere.x, sphere.z) * radius);
        }
        Random random(seed);
        // The poles are left out, because a different factor for each of their coinciding points
        // would tear them open. Elsewhere a jitter of 0.2 scales the distance from the centre by
        // 0.8 to 1.2. The draws follow the order of the points, so a different number of sides
        // changes the lump even with the same seed.
        for (int band = 1; band < bands; ++band) {
            for (Vec3& point : skin.rings[band]) point *= 1 + random.Range(-jitter, jitter);
        }
        return detail.Finish(std::move(skin));
    }
};

}  // namespace

std::unique_ptr<Form> MakeCylinder() { return std::make_unique<Cylinder>("cylinder", 1); }
std::unique_ptr<Form> MakeCone() { return std::make_unique<Cylinder>("cone", 0); }
std::unique_ptr<Form> MakeSphere() { return std::make_unique<Sphere>(); }
std::unique_ptr<Form> MakeLathe() { return std::make_unique<Lathe>(); }

}  // namespace Dunvark
