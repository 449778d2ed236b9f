/*
 * Checks the collision shapes: that they follow their nodes, what rays and overlaps find, and when
 * zones report coming, staying and leaving. Nodes come from one helper that also gives them a cube
 * model, so box, sphere, capsule, hull and mesh can share one set of numbers. Zone tests run one
 * frame at a time and compare a short text in which a listener has noted its messages in order.
 * Query tests mostly cast straight after moving a node, without a frame between.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/CapsuleShape.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/ConvexShape.h"
#include "Engine/Physics/MeshShape.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/SphereShape.h"
#include "Engine/Rendering/ModelRenderer.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Writes +, = or - before the other node's name for enter, stay and leave, so "+A=A-A" is one full
// visit. Order and repeats show up in a plain string comparison.
struct ZoneDiary : Component, IContactListener {
    void OnZoneEnter(Shape& other) override {
        text += "+" + other.GetNode().Name();
        // Done in the middle of the messages, to test that a shape hidden by a listener is not
        // reported afterwards.
        if (hideOnEnter) hideOnEnter->SetActive(false);
    }
    void OnZoneStay(Shape& other) override { text += "=" + other.GetNode().Name(); }
    void OnZoneLeave(Shape& other) override { text += "-" + other.GetNode().Name(); }

    std::string text;
    Ref<Node> hideOnEnter;
};

class ShapeTest : public EngineTest {
protected:
    ShapeTest() {
        frameSeconds = 0.02f;
        // A cube 1 m wide with sharp edges, which gives the same extent as the other shapes have
        // by default, half a metre from the centre.
        WriteAsset("Cube.model.json", R"({"solids": [{"box": [1, 1, 1], "bevel": 0}]})");
    }

    template <class T>
    Ref<T> Make(std::string name, Vec3 position, std::string_view layer = "Default") {
        Node& node = world.Create(std::move(name));
        node.SetPosition(position);
        node.SetLayer(LayerByName(layer));
        // The model goes on before the shape, as hull and mesh are given no other geometry.
        node.Add<ModelRenderer>()->model = Assets().Require<Model>("Cube");
        return node.Add<T>();
    }

    Ref<ZoneDiary> MakeZone() {
        const Ref<SphereShape> zone = Make<SphereShape>("Zone", {0, 0, 0}, "Zone");
        zone->SetRadius(5);
        zone->SetTrigger(true);
        return zone->GetNode().Add<ZoneDiary>();
    }

    // Takes the text and leaves it empty, so a result covers this one frame. A diary not passed in
    // here goes on collecting.
    std::string Step(Ref<ZoneDiary> diary) {
        RunFrames(1);
        return std::exchange(diary->text, "");
    }
};

TEST_F(ShapeTest, EveryKindFollowsItsNodesPoseAndScale) {
    const Ref<Shape> shapes[] = {Make<BoxShape>("Box", {}), Make<SphereShape>("Sphere", {}),
                                 Make<CapsuleShape>("Capsule", {}), Make<ConvexShape>("Hull", {}),
                                 Make<MeshShape>("Mesh", {})};
    // The shapes get into the physics world at the origin first, so what follows tests that they
    // move and not just where they are made.
    RunFrames(2);
    Vec3 center{0};
    for (const Ref<Shape>& shape : shapes) {
        SCOPED_TRACE(shape->GetNode().Name());
        EXPECT_TRUE(shape->IsStatic());
        center.x += 20;
        shape->GetNode().SetPose(center, FromEuler({0, 90, 0}));
        // The negative x mirrors the shape and the others enlarge it, so half a metre becomes 2 m.
        // Mirroring also turns triangles inside out unless the shape makes up for it, which the
        // last loop checks.
        shape->GetNode().SetLocalScale({-4, 4, 4});

        const auto hit = CastRay(center - Vec3(0, 0, 300), {0, 0, 7}, Infinity);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->shape, shape);
        // 300 m less the 2 m to the surface. The direction is 7 long, so this also shows that
        // distance is in metres and not in multiples of the direction.
        EXPECT_NEAR(hit->distance, 298, 0.01f);
        EXPECT_THAT(hit->normal, IsNear({0, 0, -1}));
        EXPECT_FALSE(CastRay(center, Axis::Forward, Infinity)) << "starts inside";
        EXPECT_FALSE(CastLine(center - Vec3(0, 0, 9), center - Vec3(0, 0, 2.1f)));
        EXPECT_THAT(OverlapSphere(center + Vec3(0, 0, 3), 1.1f), ElementsAre(shape));
        EXPECT_THAT(OverlapSphere(center + Vec3(0, 0, 3), 0.9f), IsEmpty());
        // The surface is 1 m from the box's centre. With half sizes of 0.8 the box falls short
        // when square on, but turned by 45 degrees its edge reaches 0.8 * 1.41, about 1.13 m.
        EXPECT_THAT(OverlapBox(center + Vec3(0, 0, 3), Vec3(0.8f), FromEuler({0, 45, 0})), ElementsAre(shape));
        EXPECT_THAT(OverlapBox(center + Vec3(0, 0, 3), Vec3(0.8f), NoRotation), IsEmpty());
        EXPECT_NEAR(shape->WorldBounds().size.x, 4, 0.03f);

        std::vector<Vec3> corners;
        shape->AppendTriangles(corners);
        ASSERT_GE(corners.size(), 36u);
        for (size_t i = 0; i < corners.size(); i += 3) {
            // The cross product of two sides has to point away from the centre. This works for all
            // of these shapes because they are convex and their centre lies inside.
            EXPECT_GT(Dot(Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]), corners[i] - center), 0);
        }
    }
}

TEST_F(ShapeTest, QueriesFilterAndSort) {
    // Made from far to near, so the order of making them cannot pass for the order by distance.
    const auto far = Make<BoxShape>("Far", {0, 0, 9});
    const auto zone = Make<BoxShape>("Zone", {0, 0, 6}, "Zone");
    const auto skipped = Make<BoxShape>("Skipped", {0, 0, 3}, "IgnoreQueries");
    zone->SetTrigger(true);
    // value() throws if the ray meets nothing, which fails the test rather than going on with an
    // empty hit.
    const auto first = [](const QueryFilter& filter) { return CastRay({}, Axis::Forward, 20, filter).value().shape; };

    EXPECT_EQ(first({})->GetNode().Name(), "Zone");
    EXPECT_EQ(first({DefaultQueryLayers, Zones::Skip})->GetNode().Name(), "Far");
    QueryFilter ignoring(LayerMask::All());
    // The mask now lets the nearest box in, and it is this node that keeps it out.
    ignoring.ignore = &skipped->GetNode();
    EXPECT_EQ(first(ignoring)->GetNode().Name(), "Zone");
    skipped->GetNode().SetLayer(0);
    far->SetEnabled(false);
    std::vector<float> distances;
    for (const Hit& hit : CastRayAll({}, Axis::Forward, 20)) distances.push_back(hit.distance);
    // Distances run to the near faces, half a metre before the centres at 3 and 6.
    EXPECT_THAT(distances, ElementsAre(2.5f, 5.5f));
}

TEST_F(ShapeTest, HitPartsAreFoundWhereTheirJointsPutThem) {
    const auto capsule = Make<CapsuleShape>("Soldier", {}, "AIBody");
    Node& shoulder = capsule->GetNode().AddChild("Shoulder");
    shoulder.SetLocalPosition({0, 2, 0});
    Node& hand = shoulder.AddChild("Hand");
    // At rest the hand hangs at height 0. Turning the shoulder by 180 degrees swings it up to 4,
    // the height of the ray, so a hit proves that the joint's turn was taken in.
    hand.SetLocalPosition({0, -2, 0});
    hand.SetLayer(LayerByName("HitPart"));
    hand.Add<SphereShape>();
    const auto hitsHandAt = [&](float x) {
        const auto hit = CastRay({x, 4, -10}, Axis::Forward, 20);
        return hit && hit->node.Get() == &hand;
    };

    shoulder.SetLocalEuler({0, 0, 180});
    capsule->GetNode().SetPosition({50, 0, 0});
    EXPECT_TRUE(hitsHandAt(50));
    capsule->GetNode().SetPosition({60, 0, 0});
    // The hand must keep following even while the shape of the body above it is off, and later
    // when the shoulder has been taken from its parent.
    capsule->SetEnabled(false);
    EXPECT_TRUE(hitsHandAt(60));
    capsule->SetEnabled(true);
    shoulder.SetParent(nullptr);
    shoulder.SetPosition({90, 2, 0});
    EXPECT_TRUE(hitsHandAt(90));
}

TEST_F(ShapeTest, ZonesTellBothSidesByTheExactShapes) {
    const auto zone = MakeZone();
    Make<BoxShape>("Scenery", {});
    // Stands 6.36 m from the centre, out of reach of radii 5 + 0.5, yet its bounds overlap the
    // zone's. A test by bounds alone would report it.
    const auto soldier = Make<CapsuleShape>("Soldier", {4.5f, 0, 4.5f}, "AIBody");
    const auto own = soldier->GetNode().Add<ZoneDiary>();
    EXPECT_EQ(Step(zone), "");
    soldier->GetNode().SetPosition({5.3f, 0, 0});
    EXPECT_EQ(Step(zone), "+Soldier");
    // Changing the shape inside the zone must not look like leaving and coming back.
    soldier->SetHeight(1.2f);
    EXPECT_EQ(Step(zone), "=Soldier");
    soldier->Ignore(*zone->GetNode().Get<Shape>());
    EXPECT_EQ(Step(zone), "-Soldier");
    // The soldier's own diary was never emptied, so it holds all three steps in one.
    EXPECT_EQ(own->text, "+Zone=Zone-Zone");
}

TEST_F(ShapeTest, HiddenAndDestroyedShapesLeave) {
    const auto zone = MakeZone();
    const auto a = Make<CapsuleShape>("A", {}, "AIBody");
    const auto b = Make<CapsuleShape>("B", {}, "AIBody");
    const auto c = Make<CapsuleShape>("C", {}, "Player");
    zone->hideOnEnter = &b->GetNode();
    // B is hidden while A's arrival is being told, so it gets no line although it was inside.
    EXPECT_EQ(Step(zone), "+A+C");
    a->SetEnabled(false);
    c->GetNode().Destroy();
    // The disabled A just leaves, while the destroyed C is still told as staying before it leaves
    // within the same frame. Its name must still be readable then.
    EXPECT_EQ(Step(zone), "-A=C-C");
    EXPECT_EQ(Step(zone), "");
}

TEST_F(ShapeTest, AMovingTriggerEntersAZoneOnce) {
    const auto zone = MakeZone();
    const auto probe = Make<BoxShape>("Probe", {20, 0, 0}, "Zone");
    probe->SetTrigger(true);
    EXPECT_EQ(Step(zone), "");
    probe->GetNode().SetPosition({1, 0, 0});
    // Both are triggers, so either could report the meeting; the zone may note it just once.
    EXPECT_EQ(Step(zone), "+Probe");
}

TEST_F(ShapeTest, RefusesWhatIsNotANumber) {
    const auto crate = Make<BoxShape>("Crate", {0, 0, 5});
    crate->SetSize(Vec3(NAN));
    crate->GetNode().SetPosition(Vec3(NAN));
    EXPECT_FALSE(CastRay(Vec3(NAN), Axis::Forward, 9));
    EXPECT_TRUE(CastRay({}, Axis::Forward, 9));
    // The position's complaint comes after the ray's although it was set before, so it is not
    // raised by SetPosition itself. The good ray still finds the crate at its old place.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Crate"), HasSubstr("ray"), HasSubstr("Crate")));
}

}  // namespace
}  // namespace Dunvark
