#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace Dunvark {

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes in value per unit of time. One left out is chosen so that the curve is smooth and does not overshoot.
    std::optional<float> inTangent;
    std::optional<float> outTangent;

    bool operator==(const CurveKey&) const = default;
};

/// A cubic curve through keys. It holds its first and last values beyond them, and is 0 without keys.
class Curve {
public:
    Curve() = default;
    /// The keys may come in any order.
    explicit Curve(std::vector<CurveKey> keys);
    Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}

    float Evaluate(float time) const;
    /// In order of time, with every tangent filled in.
    const std::vector<CurveKey>& Keys() const { return keys_; }

    bool operator==(const Curve&) const = default;

private:
    float SmoothTangent(size_t index) const;

    std::vector<CurveKey> keys_;
};

}  // namespace Dunvark
