/*
 * Pins down the conventions of the maths helpers: angles in degrees, the order of rotations, and
 * what happens at zero lengths, opposite directions and wrap-around. Curves, colours, bounds and
 * noise are checked in the same way, by small inputs whose results can be worked out by hand.
 * Results of rotations are compared with a tolerance, while clamped or neutral results must be
 * exact.
 */
#include "Engine/Core/Bounds.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Noise.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

using namespace Axis;

TEST(Math, EulerAnglesApplyRollThenPitchThenYaw) {
    EXPECT_THAT(FromEuler({90, 0, 0}) * Forward, IsNear(-Up));
    EXPECT_THAT(FromEuler({0, 90, 0}) * Forward, IsNear(Right));
    // Roll takes Right to Up, pitch takes Up to Forward, and yaw takes Forward back to Right.
    // Another order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * Right, IsNear(Right));
    EXPECT_NEAR(SignedAngle(Forward, Right, Up), 90, 1e-3);
    EXPECT_NEAR(SignedAngle(Forward, -Right, Up), -90, 1e-3);
}

TEST(Math, EulerAnglesReadBackWithinOneTurnAndKeepTheRotation) {
    EXPECT_THAT(ToEuler(FromEuler({-30, -90, 380})), IsNear({330, 270, 20}));
    for (float pitch = -180; pitch <= 180; pitch += 15) {
        for (float yaw = 0; yaw < 360; yaw += 35) {
            const Quat rotation = FromEuler({pitch, yaw, 25});
            // Beyond 90 degrees of pitch the same rotation may read back as other angles, so
            // rotations are compared here and not the angles.
            EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.01f) << pitch << ' ' << yaw;
            EXPECT_THAT(ToEuler(FromEuler({0, yaw, 0})), IsNear({0, yaw, 0}));
        }
    }
}

TEST(Math, RotationsReachParallelAndOppositeDirections) {
    // The pairs include equal and opposite directions, whose cross product is zero and gives no
    // axis to turn about.
    const Vec3 directions[] = {Forward, -Forward, Up, -Up, Right, Normalized({1, 2, -3})};
    for (const Vec3 to : directions) {
        EXPECT_THAT(LookRotation(to * 5.0f) * Forward, IsNear(to));
        for (const Vec3 from : directions) {
            EXPECT_THAT(FromToRotation(from, to) * from, IsNear(to));
            // The lengths are 1 and 3, so halfway has to be 2 long as well as half the angle away.
            const Vec3 halfway = Slerp(from, to * 3.0f, 0.5f);
            EXPECT_NEAR(Angle(halfway, to), Angle(from, to) / 2, 0.01);
            EXPECT_NEAR(Length(halfway), 2, 1e-3);
            EXPECT_NEAR(Angle(from, RotateTowards(from, to, 10)), std::min(Angle(from, to), 10.0f), 0.01);
        }
    }
    EXPECT_THAT(ToEuler(LookRotation({1, -1, 0})), IsNear({45, 90, 0}));
}

TEST(Math, ZeroVectorsGiveNeutralResults) {
    const Vec3 zero(0);
    // A length this small counts as zero.
    EXPECT_EQ(Normalized(Vec3(1e-7f)), zero);
    EXPECT_EQ(LookRotation(zero), NoRotation);
    EXPECT_EQ(AngleAxis(30, zero), NoRotation);
    EXPECT_EQ(ProjectOnPlane(Right, zero), Right);
    EXPECT_EQ(Angle(zero, -Up), 0);
    EXPECT_EQ(MoveTowards(Up, Up, 0), Up);
}

TEST(Math, TurnsGoTheShortWayAndStopAtTheTarget) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // The short way from 10 to 350 is -20. The factor 2 is held to 1, so the result is -10 and not
    // -30; it is not wrapped to 350.
    EXPECT_FLOAT_EQ(LerpAngle(10, 350, 2), -10);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 5), 5);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as given, 350 and not
    // -10.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(10, 350, 30), 350);
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the range.
    EXPECT_LT(Repeat(-1e-8f, 360), 360);

    const Quat a = FromEuler({0, 10, 0}), b = FromEuler({0, 350, 0});
    EXPECT_LT(Angle(Lerp(a, b, 0.5f), NoRotation), 0.01f);
    EXPECT_THAT(ToEuler(RotateTowards(a, b, 5)), IsNear({0, 5, 0}));
    EXPECT_EQ(RotateTowards(a, b, 30), b);
}

TEST(Math, RoundingTakesHalvesToEven) {
    // A float beyond the range of int is held at its limit.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {2.6f, 3}, {1e20f, INT32_MAX}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, SmoothDampIgnoresTheFrameRateAndKeepsItsLimits) {
    const auto afterOneSecond = [](int frames, float velocity, float maxSpeed) {
        float value = 0;
        for (int i = 0; i < frames; ++i) {
            value = SmoothDamp(value, 10, velocity, 0.5f, 1.0f / frames, maxSpeed);
            EXPECT_LE(value, 10);
        }
        return value;
    };
    // A critically damped spring with a rate of 2 / 0.5 = 4 covers 1 - (1 + 4)e^-4 = 0.9084 of the
    // way in one second, whatever the number of frames.
    EXPECT_NEAR(afterOneSecond(10, 0, Infinity), 9.084, 0.01);
    EXPECT_NEAR(afterOneSecond(200, 0, Infinity), 9.084, 0.01);
    // Such a starting speed would shoot past 10, so the value must stop exactly there.
    EXPECT_EQ(afterOneSecond(60, 500, Infinity), 10);
    EXPECT_LE(afterOneSecond(60, 0, 2), 2);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
    // The keys are out of order on purpose; evaluation must go by time.
    const Curve curve{{3, 10}, {0, 1}, {1, 9}};
    EXPECT_EQ(curve.Evaluate(-5), 1);
    EXPECT_EQ(curve.Evaluate(1), 9);
    EXPECT_EQ(curve.Evaluate(7), 10);
    for (float time = 0; time < 3; time += 0.05f) EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.05f));

    EXPECT_FLOAT_EQ(Curve({{0, 0}, {4, 8}}).Evaluate(1), 2);
    // The extra numbers are slopes. Halfway, the end value gives 4 * 0.5 = 2 and the end slope
    // takes off 0.125 * 2 * 4 = 1, which leaves 1.
    EXPECT_FLOAT_EQ(Curve({{0, 0, 0, 0}, {2, 4, 4, 4}}).Evaluate(1), 1);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

TEST(Color, ParsesOnlyWholeHexCodes) {
    // 0x33 is 51, and 51 / 255 = 0.2. Six digits mean an alpha of 1.
    EXPECT_EQ(ParseColor("#FF0033"), (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(ParseColor("#00ff0033"), (Color{0, 1, 0, 0.2f}));
    for (const char* text : {"", "#FFF", "FF00330", "#FF003G", "#-F0033"}) EXPECT_FALSE(ParseColor(text)) << text;
}

TEST(Bounds, GrowsAndMeetsItsNeighbours) {
    // Centre and size, so the box spans -1 to 1 and the neighbour 3 to 5 along x. Once the box
    // reaches 3 they only touch, which counts as meeting.
    Bounds box{Vec3(0), Vec3(2)};
    const Bounds neighbour{{4, 0, 0}, Vec3(2)};
    EXPECT_FALSE(box.Intersects(neighbour));
    box.Encapsulate(Vec3(3, 0, 0));
    EXPECT_TRUE(box.Intersects(neighbour));
    EXPECT_EQ(box.ClosestPoint({9, -9, 0}), Vec3(3, -1, 0));
}

TEST(Noise, VariesSmoothlyAroundOneHalf) {
    float low = 1, high = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = PerlinNoise(x, 0.3f);
        ASSERT_NEAR(value, PerlinNoise(x + 0.01f, 0.3f), 0.03);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.3f);
    EXPECT_GT(high, 0.7f);
}

}  // namespace
}  // namespace Dunvark
