/*
 * Runs tweens and sequences frame by frame and compares the values they set with points on their
 * curves. Marks in the trace tell updates and completions apart. Several tests end a tween early,
 * by killing or completing it, by destroying its target or owner, or from inside its own
 * callbacks, because each way differs in which callbacks may still run.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Scheduling/SchedulingTest.h"
#include "Engine/Scheduling/Tweens.h"

namespace Dunvark {
namespace {

using TweenTest = SchedulingTest;

constexpr float Tolerance = 1e-4f;

TEST(EaseTest, EveryEaseRunsFromZeroToOneOnItsOwnCurve) {
    const std::pair<Ease, float> halfway[] = {{Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},
                                              {Ease::OutQuad, 0.75f},   {Ease::OutCubic, 0.875f},
                                              {Ease::OutBack, 1.0877f}, {Ease::Flash, 0.8333f}};
    for (const auto& [ease, value] : halfway) {
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_NEAR(Evaluate(ease, 0.5f), value, Tolerance);
        EXPECT_EQ(Evaluate(ease, 1), 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    Time().SetScale(0);
    TweenFade(actor, 1, 0.2f).Delayed(0.2f).InRealTime().OnUpdate(Note('u')).OnComplete(Note('c'));
    TweenMove(node, Vec3(1), 0.1f);
    RunFrames(1);
    // Changed during the delay, so a start value read too early would give a different result
    // below.
    actor.alpha = 0.6f;
    RunFrames(2);
    // Halfway through its 0.2 s the default curve is at 0.75: 0.6 + 0.4 x 0.75 = 0.9.
    EXPECT_NEAR(actor.alpha, 0.9f, Tolerance);
    RunFrames(3);
    EXPECT_EQ(actor.alpha, 1);
    EXPECT_EQ(trace, "uuuc");
    EXPECT_EQ(node.Position(), Vec3(0));
}

TEST_F(TweenTest, KillFreezesAndCompleteJumps) {
    TweenScale(node, 3, 1).OnComplete(Note('x'));
    // The update callback completes the same tween again from within Complete; 'c' must still come
    // once.
    TweenFade(actor, 1, 1).OnUpdate([&] { CompleteTweens(actor); }).OnComplete(Note('c')).Complete();
    EXPECT_EQ(actor.alpha, 1);
    KillTweens(node);
    RunSeconds(2);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, EndsWithItsTargetItsOwnerOrAFailingSetter) {
    Node& other = world.Create("Other");
    TweenScale(node, 2, 0.3f).OnComplete(Note('x'));
    // The target lives on, but the owner goes with the node. The sequence below likewise takes its
    // unfinished step with it.
    TweenScale(other, 2, 0.3f).OwnedBy(actor).OnComplete(Note('y'));
    Sequence(actor).Append(TweenMove(other, Vec3(1), 0.3f).OnComplete(Note('z')));
    TweenProgress(other, 0.3f, [&](float) {
        trace += '!';
        throw std::runtime_error("no");
    });
    node.Destroy();
    RunSeconds(1);
    // A setter that throws ends its tween, so it is called once and logged once.
    EXPECT_EQ(trace, "!");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Other: no"));
}

TEST_F(TweenTest, ASequenceWaitsForItsLongestStepAndChainsValues) {
    Sequence(node)
        .Append(TweenFade(actor, 1, 0.05f))
        .Join(TweenScale(node, 2, 0.2f))
        .AppendCallback(Note('a'))
        .AppendInterval(0.15f)
        .Append(TweenScale(node, 4, 0.1f).Eased(Ease::Linear))
        .OnComplete(Note('c'));
    RunFrames(1);
    EXPECT_EQ(actor.alpha, 1);
    // The fade is over, but the joined scale lasts until 0.2 s and holds back the callback.
    EXPECT_EQ(trace, "");
    RunFrames(3);
    // The last scale starts at 0.35 s from the 2 left by the first, so at 0.4 s it is halfway from
    // 2 to 4.
    EXPECT_NEAR(node.LocalScale().x, 3, Tolerance);
    EXPECT_EQ(trace, "a");
    RunFrames(1);
    EXPECT_EQ(trace, "ac");
}

TEST_F(TweenTest, AStepMayKillItsSequence) {
    Sequence sequence(node);
    // The kill comes from inside a running step and must prevent both the next step and the
    // completion.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback(Note('x')).OnComplete(Note('y'));
    RunFrames(2);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, AShakeRepeatsStaysInReachAndComesToRest) {
    // 1/64 is exact in binary, so the frame times add up without rounding and the two paths can be
    // compared for equality.
    frameSeconds = 1.0f / 64;
    const Vec2 rest(10, 20);
    std::vector<Vec2> paths[2];
    for (auto& path : paths) {
        TweenShake(
            node, [&] { return rest; }, [&](Vec2 point) { path.push_back(point); }, {0.12f, 6, 14, 45});
        RunSeconds(0.25f);
    }
    EXPECT_EQ(paths[0], paths[1]);
    EXPECT_EQ(paths[0].back(), rest);
    float reach = 0;
    for (const Vec2 point : paths[0]) reach = std::max(reach, glm::distance(point, rest));
    // The lower bound rules out a shake that hardly moves, the upper one holds it to its given
    // reach of 6.
    EXPECT_THAT(reach, testing::AllOf(testing::Gt(3), testing::Le(6)));
}

}  // namespace
}  // namespace Dunvark
