/*
 * Looks ids up by linear search through a vector: setting a known id overwrites its entry, and
 * reading an id that was not set, or was cleared since, gives the fallback.
 */
#pragma once

#include <vector>

#include "Engine/Animation/Private/NamedParts.h"

namespace Dunvark {

/// A handful of numbers by name.
class NamedValues {
public:
    void Set(AnimationId id, float value) { FindOrAdd(entries_, id).value = value; }
    float Get(AnimationId id, float fallback = 0) const {
        const int index = IndexOf(entries_, id);
        return index < 0 ? fallback : entries_[static_cast<size_t>(index)].value;
    }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        AnimationId id;
        float value = 0;
    };

    std::vector<Entry> entries_;
};

}  // namespace Dunvark
