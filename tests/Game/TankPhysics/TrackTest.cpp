/*
 * Puts a chassis with altered track components on flat ground and checks how the tracks cope with
 * bad or unusual data. Each test writes its own scene to the same asset path before playing it,
 * because the overrides take effect as the scene is built. The tracks are then judged by the
 * errors logged, by node angles or by mesh vertices.
 */
#include "Engine/Rendering/ModelRenderer.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GameTest.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Game/TankPhysics/Track_Deform_CS.h"
#include "Game/TankPhysics/Track_Scroll_CS.h"

namespace Dunvark::Maruvel::Dravik {
namespace {

// Gives CurPlayerDrivingVehicle something to point at, so that the chassis counts as the player's
// tank.
struct TrackSeat : Component, IDriveVehicle {};
REGISTER_COMPONENT(TrackSeat);

using TrackTest = GameTest;

TEST_F(TrackTest, ATrackWithoutItsWheelSaysSoAndLeavesItsIdlersStill) {
    WriteAsset("Scenes/Tracks.scene.json", R"({"children": [
      {"name": "Ground", "template": "Range/Block", "position": [0, -0.5, 0], "params": {"size": [100, 1, 100]}},
      {"name": "Tank", "template": "Vehicles/Tank/Chassis", "overrides": {"MainBody/TrackLeft": {"components": {
        "Track_Scroll_CS": {"referenceWheel": null, "referenceParentName": "Wheels", "referenceName": "Left9"}}}}}]})");
    Play("scene Tracks");
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"'Reference wheel' for the Track cannot be found."});
    Node& body = *world.Find("Tank/MainBody");
    GameHelper::CurPlayerDrivingVehicle = body.Add<TrackSeat>();
    GameHelper::CurPlayerDrivingVehicle->CurVehicleType = VehicleType::Tank;
    // Both angles are taken before driving. The right idler must turn, which shows that the tank
    // ran and that the left one stood still for want of its scroll component.
    const float leftIdler = body.Find("Wheels/IdlerLeft0")->LocalEuler().y;
    const float rightIdler = body.Find("Wheels/IdlerRight0")->LocalEuler().y;

    Key_Bindings_CS::IsForwardButtonPressing = true;
    RunSeconds(2);
    Key_Bindings_CS::IsForwardButtonPressing = false;
    EXPECT_FALSE(body.Find("TrackLeft")->Get<Track_Scroll_CS>());
    EXPECT_EQ(body.Find("Wheels/IdlerLeft0")->LocalEuler().y, leftIdler);
    EXPECT_NE(body.Find("Wheels/IdlerRight0")->LocalEuler().y, rightIdler) << "the other side still runs";
}

TEST_F(TrackTest, AStoredVertexListThatMissesTheMeshIsCutToFit) {
    // One list for each of the five road wheels; the first names a vertex that the mesh lacks.
    WriteAsset("Scenes/Tracks.scene.json", R"({"children": [
      {"name": "Ground", "template": "Range/Block", "position": [0, -0.5, 0], "params": {"size": [100, 1, 100]}},
      {"name": "Tank", "template": "Vehicles/Tank/Chassis", "overrides": {"MainBody/TrackLeft": {"components": {
        "Track_Deform_CS": {"movableVerticesList": [{"intArray": [0, 1000000]}, {}, {}, {}, {}]}}}}}]})");
    Play("scene Tracks");
    RunFrames(1);
    // Of the two indices listed, 0 is in the mesh and 1000000 is not, hence a count of 1. The
    // component stays, unlike the scroll component that lacks its wheel.
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{"1 of the Track's movable vertices are not in its mesh."});
    RunSeconds(1);
    EXPECT_TRUE(world.Find("Tank/MainBody/TrackLeft")->Get<Track_Deform_CS>()) << "it goes on bending";
}

TEST_F(TrackTest, AVertexUnderTwoWheelsFollowsBoth) {
    // The first vertex follows the first two road wheels, which are taken to have sprung up 0.1 and 0.2 m.
    WriteAsset("Scenes/Tracks.scene.json", R"({"children": [
      {"name": "Ground", "template": "Range/Block", "position": [0, -0.5, 0], "params": {"size": [100, 1, 100]}},
      {"name": "Tank", "template": "Vehicles/Tank/Chassis", "overrides": {"MainBody/TrackLeft": {"components": {
        "Track_Deform_CS": {"movableVerticesList": [{"intArray": [0]}, {"intArray": [0]}, {}, {}, {}],
                            "initialPosArray": [-0.1, -0.2, 0, 0, 0]}}}}}]})");
    Play("scene Tracks");
    RunSeconds(0.5f);
    const Node& track = *world.Find("Tank/MainBody/TrackLeft");
    const Ref<Track_Deform_CS> deform = track.Get<Track_Deform_CS>();
    const ModelRenderer& renderer = *track.Get<ModelRenderer>();
    const float rest = renderer.model->FullMesh().vertices[0].position.y;
    // A wheel's rise is its anchor's local x less its initial position; subtracting -0.1 and -0.2
    // gives the + 0.1 and + 0.2. The shared vertex must rise by the sum of both, so anchors at 0
    // would lift it by 0.3.
    const float lift =
        deform->anchorArray[0]->LocalPosition().x + 0.1f + deform->anchorArray[1]->LocalPosition().x + 0.2f;
    EXPECT_NEAR(renderer.ShownModel()->FullMesh().vertices[0].position.y, rest + lift, 1e-4f);
    // Guards the comparison above: with a lift near zero, an unbent mesh would pass it too.
    EXPECT_GT(lift, 0.25f);
}

}  // namespace
}  // namespace Dunvark::Maruvel::Dravik
