#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dunvark {

/// The name of a state, layer or parameter as a number. Keep one as a constant to save hashing the name each frame.
class AnimationId {
public:
    constexpr AnimationId() = default;
    constexpr AnimationId(std::string_view name) {
        for (const char letter : name) hash_ = (hash_ ^ static_cast<uint8_t>(letter)) * FnvPrime;
    }
    constexpr AnimationId(const char* name) : AnimationId(std::string_view(name)) {}
    AnimationId(const std::string& name) : AnimationId(std::string_view(name)) {}

    bool operator==(const AnimationId&) const = default;

private:
    static constexpr uint64_t FnvBasis = 14695981039346656037u;
    static constexpr uint64_t FnvPrime = 1099511628211u;

    uint64_t hash_ = FnvBasis;
};

}  // namespace Dunvark
