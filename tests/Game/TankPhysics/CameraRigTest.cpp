/*
 * Builds a small scene in which a camera rig follows a tank, and checks how far out along its arm
 * the camera stands when a wall comes into play. Distances are read as the eye's local x, which is
 * 10 with nothing in the way.
 */
#include "Game/GameTest.h"
#include "Game/TankPhysics/Camera_Manager_CS.h"

namespace Dunvark::Maruvel::Dravik {

/// A tank with the camera 10 m out on its arm, and a wall that can be put up between them.
class CameraRigTest : public GameTest {
protected:
    CameraRigTest() {
        // Following the tank at height 3 puts the rig at (5, 3, 0) and the eye at x = 15. The
        // tank's box spans x = 6 to 8, right across the arm. The wall's near face is at x = 11, 6
        // m from the rig.
        WriteAsset("Scenes/Rig.scene.json", R"({"children": [
          {"name": "Tank", "position": [5, 0, 0], "components": {"BoxShape": {"size": [2, 8, 2], "center": [2, 0, 0]}}},
          {"name": "Wall", "active": false, "position": [12, 3, 0], "components": {"BoxShape": {"size": [2, 9, 9]}}},
          {"name": "Rig", "components": {"Camera_Manager_CS": {}}, "children": [
            {"name": "Arm", "components": {"Camera_Rotate_CS": {}}, "children": [
              {"name": "Eye", "position": [10, 0, 0], "components": {"Camera": {}, "Camera_Avoid_Obstacle_CS": {}}}]}]}]})");
        Play("scene Rig");
        rig = Camera_Manager_CS::instance;
        eye = &rig->mainCamera->GetNode();
        rig->Set_Follow_Target(world.Find("Tank"), 3);
    }
    void ShowWall(bool shown, float seconds) {
        world.Find("Wall", Hidden::Include)->SetActive(shown);
        RunSeconds(seconds);
    }

    Ref<Camera_Manager_CS> rig;
    Ref<Node> eye;
};

TEST_F(CameraRigTest, FollowsItsTargetAndPullsInWhileAWallIsInTheWay) {
    RunSeconds(0.5f);
    EXPECT_LT(Distance(eye->Position(), Vec3(15, 3, 0)), 0.01f) << "the tank's own shapes are no obstacle";

    world.Find("Wall", Hidden::Include)->SetActive(true);
    // Shorter than the lag, so the camera has not moved yet.
    RunSeconds(0.06f);
    EXPECT_FLOAT_EQ(eye->LocalPosition().x, 10);
    RunSeconds(0.5f);
    EXPECT_NEAR(eye->LocalPosition().x, 6, 0.05f);

    world.Find("Wall", Hidden::Include)->SetActive(false);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(eye->LocalPosition().x, 10);
}

TEST_F(CameraRigTest, BriefSightingsOfAWallAddUp) {
    RunSeconds(0.5f);
    ShowWall(true, 0.06f);
    // The clear spell between the sightings must not set the count back to zero.
    ShowWall(false, 0.3f);
    EXPECT_FLOAT_EQ(eye->LocalPosition().x, 10);
    ShowWall(true, 0.06f);
    EXPECT_LT(eye->LocalPosition().x, 10) << "0.12 s in all is past the lag";
    ShowWall(true, 0.5f);
    EXPECT_NEAR(eye->LocalPosition().x, 6, 0.05f);
}

TEST_F(CameraRigTest, AWallJustBehindTheCameraDrawsItOut) {
    RunSeconds(0.5f);
    // The near face is now at 15.2, just behind the eye at 15, so the camera moves out to 10.2.
    world.Find("Wall", Hidden::Include)->SetPosition({16.2f, 3, 0});
    ShowWall(true, 0.5f);
    EXPECT_NEAR(eye->LocalPosition().x, 10.2f, 0.05f);
}

}  // namespace Dunvark::Maruvel::Dravik
