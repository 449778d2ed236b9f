/*
 * Turns a clip file into baked tracks and a list of events sorted by phase. Loading merges the
 * file over its base, reads the result into plain fields, collects the tracks and settles the
 * length from them. Only then are the tracks baked and the events read, because both depend on the
 * final length. The merged value stays with the clip so that another clip can use it as a base.
 */
#include "Engine/Animation/AnimationClip.h"

#include "Engine/Animation/Private/NamedParts.h"
#include "Engine/Animation/Private/TrackSource.h"
#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

struct ClipFile {
    std::optional<float> length;
    bool loop = false;
    KeyEase ease = KeyEase::Smooth;
    Value keys = Value::Object{};
    Value events = Value::Object{};

    void DeclareFields(Fields& fields) {
        FIELD(length);
        FIELD(loop);
        FIELD(ease);
        FIELD(keys);
        FIELD(events);
    }
};

/// Tracks and events replace the base's one by one, and null removes one.
Value MergedWithBase(Value own) {
    const Value* base = own.Find("base");
    if (!base) return own;
    // This copies the base's source, which already has its own base merged in, so a chain of bases
    // needs no loop here.
    Value merged = Assets().Require<AnimationClip>(base->AsString())->source;
    own.Erase("base");
    for (const auto& [key, value] : own.AsObject()) {
        Value* inherited = merged.Find(key);
        // A key the base lacks, or a plain value such as the length, is taken over whole. Only an
        // object over an inherited key is merged member by member.
        if (!inherited || !value.IsObject()) {
            merged.Set(key, value);
            continue;
        }
        for (const auto& [name, member] : value.AsObject()) {
            if (member.IsNull()) {
                inherited->Erase(name);
            } else {
                inherited->Set(name, member);
            }
        }
    }
    return merged;
}

std::vector<AnimationEvent> ReadEvents(const Value& object, float length) {
    std::vector<AnimationEvent> events;
    ReadMembers(object, [&](const std::string& message, const Value& value) {
        for (const Value& time : value.IsArray() ? value.AsArray() : Value::Array(1, value)) {
            // An event at 0.5 s in a clip of 2 s gets phase 0.25. Load has already checked that
            // the length is above 0.
            const float phase = FromValue<float>(time) / length;
            if (phase < 0 || phase > 1) throw DataError("the event lies outside the clip");
            events.push_back({phase, message});
        }
    });
    // The sort is stable, so events at the same phase keep the order in which they were read.
    std::ranges::stable_sort(events, {}, &AnimationEvent::phase);
    return events;
}

}  // namespace

REGISTER_ASSET(AnimationClip);

std::shared_ptr<AnimationClip> AnimationClip::Load(const AssetFile& file) {
    auto clip = std::make_shared<AnimationClip>();
    clip->source = MergedWithBase(file.Parse());
    const auto written = FromValue<ClipFile>(clip->source);

    std::vector<TrackSource> tracks;
    float lastKey = 0;
    ReadMembers(written.keys, [&](const std::string& label, const Value& keys) {
        lastKey = std::max(lastKey, tracks.emplace_back(label, keys, written.ease).EndTime());
    });
    // A written length wins, then the end of the last key. When no key lies after 0, the clip
    // keeps its default of 1 s.
    clip->length = written.length.value_or(lastKey > 0 ? lastKey : clip->length);
    if (clip->length <= 0 || clip->length < lastKey) throw DataError("length must be above 0 and cover every key");
    clip->loop = written.loop;
    for (const TrackSource& track : tracks) clip->tracks.push_back(track.Bake(clip->length, clip->loop));
    clip->events = ReadEvents(written.events, clip->length);
    return clip;
}

}  // namespace Dunvark
