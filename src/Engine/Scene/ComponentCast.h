#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

/// `dynamic_cast<T*>(component)`, asked of the runtime once for each component class and then remembered. Whether a
/// class is a T, and where its T lies within it, never change; the runtime's own search compares type names, which
/// adds up in the loops that look through every component of a tree each frame.
template <class T>
T* CastComponent(Component* component) {
    constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr std::ptrdiff_t NotOne = std::numeric_limits<std::ptrdiff_t>::max();
    // By ComponentType::index: how far the T lies from the Component, or one of the marks above.
    static std::vector<std::ptrdiff_t> offsets;

    if (!component) return nullptr;
    const size_t index = component->Type().index;
    if (index >= offsets.size()) offsets.resize(index + 1, Unknown);
    std::ptrdiff_t& offset = offsets[index];
    auto* bytes = reinterpret_cast<std::byte*>(component);
    if (offset == Unknown) {
        T* match = dynamic_cast<T*>(component);
        offset = match ? reinterpret_cast<const std::byte*>(match) - bytes : NotOne;
    }
    return offset == NotOne ? nullptr : reinterpret_cast<T*>(bytes + offset);
}

}  // namespace Dunvark
