#pragma once

#include <string>

#include "Engine/Animation/AnimationId.h"
#include "Engine/Core/Value.h"

namespace Dunvark {

/// The index of the item with that `id`; -1 when there is none.
template <class List>
int IndexOf(const List& list, AnimationId id) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].id == id) return static_cast<int>(i);
    }
    return -1;
}

/// The item with that `id`, added if need be.
template <class List>
auto& FindOrAdd(List& list, AnimationId id) {
    if (const int index = IndexOf(list, id); index >= 0) return list[static_cast<size_t>(index)];
    list.emplace_back().id = id;
    return list.back();
}

/// Calls `read(key, value)` for each member, and adds the key to the path of a DataError.
template <class Read>
void ReadMembers(const Value& object, Read&& read) {
    for (const auto& [key, value] : object.AsObject()) {
        try {
            read(key, value);
        } catch (const DataError& error) {
            throw error.InField(key);
        }
    }
}

}  // namespace Dunvark
