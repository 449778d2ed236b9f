/*
 * Keeps a set of layers as one bit per layer, so that union, intersection and complement are
 * single integer operations.
 */
#pragma once

#include <cstdint>

namespace Dunvark {

inline constexpr int LayerCount = 32;

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    // The layer must be in 0..31, as a wider or negative shift is undefined. Of(3) gives bits 8.
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Dunvark
