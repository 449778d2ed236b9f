/*
 * Exercises clips, controllers and the animator on a small rig: a body that holds the animator and
 * an event recorder, with one child called Hip. The fixture writes a shared graph to disk, and
 * tests drive it through parameters, triggers and cross-fades, run frames, then read the hip's
 * height or the events heard. Several tests derive a changed controller by laying a patch over
 * that graph.
 */
#include "Engine/Animation/AnimationController.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Camera.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;

struct EventRecorder : Component {
    std::vector<std::string> heard;
    void OnMessage(const Message& message) override { heard.emplace_back(message.name); }
};

// Moves its node after the animator has posed it. The animator has to write the full position
// again in the next frame, or x would grow by 1 each time instead of staying at 1.
struct LateNudge : Component {
    void OnLateFrame() override {
        GetNode().SetLocalPose(GetNode().LocalPosition() + Axis::Right, FromEuler({0, 9, 0}));
    }
};

// The constant heights tell the states apart: idle 1, duck -1, kick 3, and move from 2 to 4 by
// pace. Rise climbs from 0 to 10 in a second, so its height also shows its time. The expected
// numbers in the tests below are worked out from these.
constexpr std::string_view Graph = R"({
  "parameters": {"run": false, "pace": 0, "jump": "trigger"},
  "layers": {
    "Base": {
      "states": {
        "idle": {"keys": {"Hip.position": 1}},
        "rise": {"ease": "Linear", "keys": {"Hip.position": [[0, 0], [1, 10]]}, "events": {"Start": 0, "End": 1}},
        "move": {"blend": "pace", "clips": [
          [0, {"loop": true, "keys": {"Hip.position": 2}, "events": {"Step": 0.3}}],
          [1, {"loop": true, "keys": {"Hip.position": 4}, "events": {"Step": 0.7}}]]}},
      "transitions": [{"to": "rise", "if": "jump", "fade": 0}, {"from": "rise", "to": "idle"},
        {"from": "idle", "to": "move", "if": ["run", "pace < 2"]}, {"from": "move", "to": "idle", "if": "!run"}]},
    "Action": {"states": {"none": null, "duck": {"keys": {"Hip.position": -1, "Gun": 90}}}},
    "Kick": {"additive": true, "states": {"none": null, "kick": {"keys": {"Hip.position": 3}}}}}})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        WriteAsset("Graph.animator.json", Graph);
        // No clip gives a depth, so 5 has to survive every pose; it shows that keys for the height
        // leave the rest of the position alone.
        hip.SetLocalPosition({0, 0, 5});
        animator->SetController(Assets().Require<AnimationController>("Graph"));
    }

    static AssetRef<AnimationController> Parse(std::string_view text) {
        return Assets().RequireInPlace<AnimationController>(Value::Parse(text));
    }
    float Height() const { return hip.LocalPosition().y; }

    Node& body = world.Create("Body");
    Node& hip = body.AddChild("Hip");
    Ref<Animator> animator = body.Add<Animator>();
    Ref<EventRecorder> recorder = body.Add<EventRecorder>();
};

TEST_F(AnimatorTest, ClipsEaseLoopAndDerive) {
    WriteAsset("Sway.clip.json",
               R"({"length": 2, "loop": true, "keys": {"A.position": [[0.5, 0], [1.5, 4]], "B": 5}})");
    const auto clip = Assets().RequireInPlace<AnimationClip>(Value::Parse(R"({"base": "Sway", "keys": {"B": null,
        "C.scale": [[0, 1, "Step"], [1, 0]], "D": [[0, 0, 0, 0, "Linear"], [2, 0, 360, 0]]}})"));
    ASSERT_EQ(clip->tracks.size(), 3u);
    // Keys ease in and out unless told otherwise: 0.75 is a quarter of the way from 0 to 4, and
    // 3/16 - 2/64 = 0.156 of 4 gives 0.625. Times 0 and 2 lie in the stretch that wraps from the
    // key at 1.5 to the one at 2.5, halfway from 4 back to 0.
    for (const auto& [time, height] : {std::pair{0.0f, 2.0f}, {0.5f, 0}, {0.75f, 0.625f}, {1.5f, 4}, {2, 2}}) {
        EXPECT_NEAR(clip->tracks[0].Sample(time).y, height, 0.01f) << time;
    }
    EXPECT_EQ(clip->tracks[1].Sample(0.999f).x, 1);
    EXPECT_EQ(clip->tracks[1].Sample(1).x, 0);
    // The angles are blended as numbers, so 1.5 of 2 seconds is a turn of 270 degrees. Blending
    // the two rotations instead would not turn at all, since 0 and 360 degrees are the same one.
    EXPECT_THAT(ToRotation(clip->tracks[2].Sample(1.5f)) * Axis::Forward, IsNear(-Axis::Right));
}

TEST_F(AnimatorTest, BrokenControllersFailTheirLoad) {
    for (const std::string patch : {
             R"("states": {"idle": "NoSuchClip"})",
             R"("states": {"noSuchState": null})",
             R"("states": {"idle": {"speed": 0}})",
             R"("states": {"idle": {"keys": {"Hip": [[1, 0], [0.5, 0]]}}})",
             R"("states": {"idle": {"keys": {"Hip": [[]]}}})",
             R"("states": {"idle": {"keys": {}, "events": {"Late": 2}}})",
             R"("layers": {"Base": {"transitions": [{"to": "duck"}]}})",
             R"("layers": {"Base": {"transitions": [{"to": "idle", "if": "typo"}]}})",
             R"("layers": {"Base": {"transitions": [{"to": "idle", "if": "pace = 1"}]}})",
         }) {
        // The patch lies over a graph that loads by itself, so the error has to come from the
        // patch. One of them sends Base to "duck", which exists only in the Action layer.
        EXPECT_THROW(Parse(R"({"base": "Graph", )" + patch + "}"), DataError) << patch;
    }
}

TEST_F(AnimatorTest, TransitionsAndEventsDoNotDependOnTheFrameRate) {
    for (const int rate : {10, 24, 60, 144}) {
        SCOPED_TRACE(rate);
        frameSeconds = 1.0f / static_cast<float>(rate);
        recorder->heard.clear();
        animator->SetTrigger("jump");
        RunSeconds(1.5f);
        // Rise takes one second and then gives way to idle without a condition, which leaves half
        // a second of idle at each of the rates.
        EXPECT_EQ(animator->CurrentState().name, "idle");
        EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-3f);

        animator->SetBool("run", true);
        for (int frame = 0; frame < 2 * rate - 1; ++frame) {
            // Swaps which of the two clips weighs more halfway through each second. Two Steps are
            // expected for about two seconds of move, not one from each clip in each round.
            animator->SetFloat("pace", frame % rate < rate / 2 ? 0.4f : 0.6f);
            RunFrames(1);
        }
        // The last frame set the pace to 0.6, so the height is 2 + 0.6 * 2.
        EXPECT_NEAR(Height(), 3.2f, 1e-3f);
        animator->SetBool("run", false);
        RunSeconds(1);
        EXPECT_THAT(recorder->heard, ElementsAre("Start", "End", "Step", "Step"));
    }
}

TEST_F(AnimatorTest, InterruptedFadesNeverPop) {
    animator->CrossFade("rise", 0);
    RunSeconds(0.8f);
    for (const char* state : {"rise", "rise", "idle", "duck", "rise", "none"}) {
        ASSERT_TRUE(animator->CrossFade(state, 0.5f));
        // Seven frames are under an eighth of a second, so each half-second fade is cut off by the
        // next one. A new fade has to begin at the pose on show: a jump from about 8 to 0 would
        // break the limit of 0.5 a frame.
        for (int frame = 0; frame < 7; ++frame) {
            const float before = Height();
            RunFrames(1);
            EXPECT_NEAR(Height(), before, 0.5f) << state;
        }
    }
    EXPECT_EQ(animator->CurrentState(1).name, "none");
    // One Start for the first rise and one for each of the three in the list, so fading from a
    // state to itself starts it anew. No rise lives long enough to reach its End at one second.
    EXPECT_THAT(recorder->heard, ElementsAre("Start", "Start", "Start", "Start"));
    EXPECT_FALSE(animator->CrossFade("duck", 0, 0));
}

TEST_F(AnimatorTest, LayersMixAndSurviveASwapButNotAHide) {
    hip.Add<LateNudge>();
    animator->CrossFade("duck", 0);
    animator->CrossFade("kick", 0);
    animator->SetLayerWeight(animator->LayerIndex("Action"), 0.25f);
    animator->SetFloat("pace", 7);
    RunFrames(5);
    // Idle and duck mix to 0.75 * 1 - 0.25 * 1 = 0.5, and the additive kick puts 3 on top. The 1
    // in x is a single nudge, not five.
    EXPECT_THAT(hip.LocalPosition(), IsNear({1, 3.5f, 5}));

    animator->SetController(Parse(R"({"base": "Graph", "states": {"idle": {"clip": {"keys": {"Hip.position": 3}}}}})"));
    RunFrames(5);
    // With idle now at 3 the mix is 0.75 * 3 - 0.25 + 3 = 5, so duck, kick and the layer's weight
    // were carried over to the new controller.
    EXPECT_THAT(hip.LocalPosition(), IsNear({1, 5, 5}));
    EXPECT_EQ(animator->GetFloat("pace"), 7);

    body.SetActive(false);
    body.SetActive(true);
    // No frame has run since the body was shown again: the first states are posed at once, and the
    // nudge is gone from x.
    EXPECT_THAT(hip.LocalPosition(), IsNear({0, 3, 5}));
    EXPECT_EQ(animator->GetFloat("pace"), 0);
}

TEST_F(AnimatorTest, RebindFindsTheShownNodeAndRestsTheOldOne) {
    animator->CrossFade("duck", 0);
    RunFrames(1);
    Node& first = hip.AddChild("Gun");
    Node& second = hip.AddChild("Gun");
    animator->Rebind();
    RunFrames(1);
    EXPECT_THAT(first.Forward(), IsNear(-Axis::Up));
    first.SetActive(false);
    animator->Rebind();
    RunFrames(1);
    // The old node must go back to its rest pose, or it would keep the 90 degrees it was last
    // given.
    EXPECT_THAT(first.Forward(), IsNear(Axis::Forward));
    EXPECT_THAT(second.Forward(), IsNear(-Axis::Up));
}

TEST_F(AnimatorTest, DistantRigsArePosedLessOftenButKeepTime) {
    world.Create("Eye").Add<Camera>();
    body.SetPosition({0, 0, -50});
    animator->fullRateDistance = 20;
    animator->CrossFade("rise", 0);
    int poses = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Height();
        RunFrames(1);
        // Rise is linear, so the height changes whenever the rig is posed and stays the same when
        // a frame is skipped.
        poses += Height() != before;
    }
    // The rig is 50 from the camera, 2.5 times the full-rate distance, and is posed in one frame
    // of three. Its state still advances by all 30 frames.
    EXPECT_EQ(poses, 10);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace Dunvark
