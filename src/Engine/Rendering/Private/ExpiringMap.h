#pragma once

#include <cstdint>
#include <unordered_map>

namespace Dunvark {

/// A cache that forgets what no picture has asked for lately. Its values stay where they are until then.
template <class Key, class Item>
class ExpiringMap {
public:
    /// Makes the item on first use.
    Item& operator[](const Key& key) {
        Entry& entry = entries_[key];
        entry.lastUsed = frame_;
        return entry.item;
    }

    void EndFrame() {
        if (++frame_ % LifeFrames != 0) return;
        std::erase_if(entries_, [&](const auto& entry) { return entry.second.lastUsed + LifeFrames < frame_; });
    }

    void Clear() { entries_.clear(); }

private:
    static constexpr uint64_t LifeFrames = 240;

    struct Entry {
        Item item;
        uint64_t lastUsed = 0;
    };

    std::unordered_map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace Dunvark
