/*
 * Derives every result from one 64-bit state that each draw moves on, so equal seeds and equal
 * calls repeat a sequence. Adding or removing a draw shifts all later results.
 */
#include "Engine/Core/Random.h"

namespace Dunvark {

// The SplitMix64 algorithm: any seed is good, and neighbouring seeds give unrelated sequences.
uint32_t Random::NextBits() {
    uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((bits ^ bits >> 31) >> 32);
}

float Random::Value() {
    constexpr int Precision = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result stays below 1
    // instead of rounding up to it.
    return static_cast<float>(NextBits() >> (32 - Precision)) / (1 << Precision);
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

int Random::Range(int min, int max) {
    const auto count = static_cast<uint64_t>(std::max<int64_t>(int64_t{max} - min, 0));
    // Scales 32 bits to the count: for 3 to 7 the count is 4, and bits of 0x80000000 give 2, hence
    // 5.
    return static_cast<int>(min + static_cast<int64_t>(NextBits() * count >> 32));
}

Vec2 Random::InsideUnitCircle() {
    const float radians = Range(0.0f, 2 * Pi);
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    return Vec2(std::cos(radians), std::sin(radians)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
    // Equal bands of height have equal area on a sphere, which makes the points even.
    const float height = Range(-1.0f, 1.0f);
    const float radians = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(radians), height, radius * std::sin(radians)};
}

}  // namespace Dunvark
