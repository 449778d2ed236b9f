#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/Track.h"
#include "Engine/Assets/AssetFile.h"

namespace Dunvark {

struct AnimationEvent {
    float phase;  ///< share of the clip's length, 0..1
    std::string message;
};

/// Offsets from the rest pose of named nodes over time, and event frames. The format is in docs/assets.md.
struct AnimationClip {
    static constexpr std::string_view Extension = ".clip.json";
    static constexpr bool MayBeWrittenInPlace = true;

    static std::shared_ptr<AnimationClip> Load(const AssetFile& file);

    float length = 1;  ///< s
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  ///< in time order
    Value source;                        ///< as written, with its base merged in, for clips that derive from it
};

}  // namespace Dunvark
