/*
 * Checks that the seed fixes the sequence and that draws are evenly spread. The spread is judged
 * by counting 8000 draws from a fixed seed, so a run does not pass or fail by chance.
 */
#include <map>

#include <gmock/gmock.h>

#include "Engine/Core/Random.h"
#include "Engine/Engine.h"

namespace Dunvark {
namespace {

constexpr int Draws = 8000;

TEST(Random, TheEnginesSeedDecidesTheSequence) {
    const auto sequence = [](uint64_t seed) {
        const Engine engine({.seed = seed});
        // Braces evaluate from left to right, so the draws keep their order.
        return std::vector{Rng().Value(), Rng().Value(), Rng().Value()};
    };
    EXPECT_EQ(sequence(7), sequence(7));
    EXPECT_NE(sequence(7), sequence(8));
}

TEST(Random, WholeNumbersAreEvenlySpreadAndExcludeTheUpperEnd) {
    Random random(1);
    std::map<int, int> counts;
    for (int i = 0; i < Draws; ++i) ++counts[random.Range(-2, 2)];
    EXPECT_EQ(counts.size(), 4u);
    for (int value = -2; value < 2; ++value) EXPECT_NEAR(counts[value], Draws / 4.0, 150);
    EXPECT_EQ(random.Range(3, 3), 3);
    // The width of this range does not fit in an int.
    EXPECT_LT(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST(Random, PointsFillTheirShapesEvenly) {
    Random random(1);
    int inInnerCircle = 0, inInnerSphere = 0;
    Vec3 sum(0);
    for (int i = 0; i < Draws; ++i) {
        // Half the radius holds a quarter of the circle's area, 2000 draws, but an eighth of the
        // sphere's volume, 1000 draws.
        inInnerCircle += Length(random.InsideUnitCircle()) < 0.5f;
        inInnerSphere += Length(random.InsideUnitSphere()) < 0.5f;
        const Vec3 direction = random.OnUnitSphere();
        ASSERT_NEAR(Length(direction), 1, 1e-4);
        sum += direction;
    }
    EXPECT_NEAR(inInnerCircle, Draws / 4.0, 150);
    EXPECT_NEAR(inInnerSphere, Draws / 8.0, 120);
    // Even directions cancel out, so their mean is near zero.
    EXPECT_LT(Length(sum) / Draws, 0.03f);
}

}  // namespace
}  // namespace Dunvark
