/*
 * Builds a controller by reading a file over a copy of its base, then numbers the node properties
 * that its clips move. Parameters come first, then layers, then patches to single states, because
 * each step looks up names that the one before it added. State names in transitions become indices
 * and parameter names become ids during the read, so playback needs no lookup by text. A state or
 * parameter name that cannot be found ends the load with a DataError.
 */
#include "Engine/Animation/AnimationController.h"

#include <sstream>

#include "Engine/Animation/Private/NamedParts.h"
#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

using Condition = AnimationController::Condition;
using Layer = AnimationController::Layer;
using Motion = AnimationController::Motion;
using State = AnimationController::State;
using Transition = AnimationController::Transition;

constexpr float DefaultFadeSeconds = 0.1f;

struct ControllerFile {
    AssetRef<AnimationController> base;
    Value parameters = Value::Object{};
    Value layers = Value::Object{};
    Value states = Value::Object{};

    void DeclareFields(Fields& fields) {
        FIELD(base);
        FIELD(parameters);
        FIELD(layers);
        FIELD(states);
    }
};

/// One string, a list of them, or null for none.
std::vector<std::string> ReadStrings(const Value& value) {
    if (value.IsNull()) return {};
    return value.IsString() ? std::vector{value.AsString()} : FromValue<std::vector<std::string>>(value);
}

size_t RequireState(const Layer& layer, const std::string& name) {
    const int index = IndexOf(layer.states, name);
    // The check comes before the cast, which would turn a negative index into a huge one.
    if (index < 0) throw DataError("the layer has no state \"" + name + '"');
    return static_cast<size_t>(index);
}

Motion ReadMotion(const Value& clip, float threshold = 0) {
    // The channels stay empty here and are filled by NumberChannels, once every layer has been
    // read. It follows the clip of each motion, so a missing clip is refused now.
    Motion motion{FromValue<AssetRef<AnimationClip>>(clip), threshold, {}};
    if (!motion.clip) throw DataError("expected a clip");
    return motion;
}

std::vector<Motion> ReadBlend(const Value& list) {
    std::vector<Motion> motions;
    for (const Value& item : list.AsArray()) {
        const Value::Array& pair = RequireItems(item, 2);
        const auto threshold = FromValue<float>(pair[0]);
        // Thresholds of 0, 0.5 and 0.5 fail at the third item: equal neighbours are refused as
        // well as falling ones.
        if (!motions.empty() && threshold <= motions.back().threshold) throw DataError("thresholds must rise");
        motions.push_back(ReadMotion(pair[1], threshold));
    }
    return motions;
}

/// Reads a file over what the controller already holds, which is how one derives from another.
class ControllerReader {
public:
    explicit ControllerReader(AnimationController& controller) : controller_(controller) {}

    void Read(const ControllerFile& file) {
        ReadMembers(file.parameters, [&](const std::string& name, const Value& value) { ReadParameter(name, value); });
        ReadMembers(file.layers, [&](const std::string& name, const Value& value) {
            ReadLayer(FindOrAdd(controller_.layers, name), value);
        });
        ReadMembers(file.states, [&](const std::string& name, const Value& value) { PatchState(name, value); });
    }

private:
    void ReadParameter(const std::string& name, const Value& value) {
        auto& parameter = FindOrAdd(controller_.parameters, name);
        // The flag is set on each read, so a derived file can turn an inherited trigger into a
        // plain value or the reverse. A trigger starts at 0, a bool becomes 1 or 0, and anything
        // else has to read as a number.
        parameter.isTrigger = value == Value("trigger");
        if (value.IsBool()) {
            parameter.value = value.AsBool() ? 1 : 0;
        } else {
            parameter.value = parameter.isTrigger ? 0 : FromValue<float>(value);
        }
    }

    // The reference points into the parameter vector and holds only until a parameter is added.
    // Callers copy what they need from it at once.
    const AnimationController::Parameter& RequireParameter(const std::string& name) const {
        const int index = IndexOf(controller_.parameters, name);
        if (index < 0) throw DataError("there is no parameter \"" + name + '"');
        return controller_.parameters[static_cast<size_t>(index)];
    }

    void ReadLayer(Layer& layer, const Value& object) const {
        Value states = Value::Object{};
        std::vector<Value> transitions;
        Fields fields;
        // Weight and additive are bound to the layer itself, so the values it inherited are the
        // ones the file overwrites.
        fields("weight", layer.weight);
        fields("additive", layer.additive);
        FIELD(states);
        FIELD(transitions);
        FieldContext context;
        fields.Read(object, context);

        // States are read before transitions, since a transition may name a state that this same
        // file adds.
        ReadMembers(states, [&](const std::string& name, const Value& value) {
            State& state = FindOrAdd(layer.states, name);
            state.name = name;
            ReadState(state, value);
        });
        if (layer.states.empty()) throw DataError("a layer needs a state");
        if (layer.weight < 0 || layer.weight > 1) throw DataError("weight must lie in 0..1");
        // The file's transitions go ahead of the inherited ones and keep their own order, which
        // gives them priority. With A and B inherited, adding X and Y yields X, Y, A, B. The
        // position is taken anew from each insert because inserting invalidates the old iterator.
        auto inherited = layer.transitions.begin();
        for (const Value& value : transitions) {
            inherited = layer.transitions.insert(inherited, ReadTransition(layer, value)) + 1;
        }
    }

    void PatchState(const std::string& name, const Value& value) {
        // Only the first layer with a state of this name is patched, even if a higher one has the
        // same name.
        for (Layer& layer : controller_.layers) {
            if (IndexOf(layer.states, name) >= 0) return ReadState(layer.states[RequireState(layer, name)], value);
        }
        throw DataError("no layer has this state");
    }

    void ReadState(State& state, const Value& value) const {
        // Anything but an object, or an object with "keys" or "base", stands for the clip itself.
        // Blend and speed then keep their values, and the checks below are not needed because at
        // most one motion remains.
        if (!value.IsObject() || value.Find("keys") || value.Find("base")) return ReadClip(state, value);
        ReadMembers(value, [&](const std::string& key, const Value& member) {
            if (key == "clip") {
                ReadClip(state, member);
            } else if (key == "clips") {
                state.motions = ReadBlend(member);
            } else if (key == "blend") {
                state.blend = RequireParameter(member.AsString()).id;
            } else if (key == "speed") {
                state.speed = FromValue<float>(member);
            } else {
                throw DataError("unknown field of a state");
            }
        });
        // These checks wait until all members are read, so "clips" and "blend" may come in either
        // order and either may be inherited.
        if (state.speed <= 0) throw DataError("speed must be above 0");
        if (state.motions.size() > 1 && !state.blend) throw DataError("several clips need a blend parameter");
    }

    static void ReadClip(State& state, const Value& value) {
        state.motions.clear();
        // A null clip leaves the state without motions, which is allowed and clears an inherited
        // clip.
        if (!value.IsNull()) state.motions.push_back(ReadMotion(value));
    }

    Transition ReadTransition(const Layer& layer, const Value& object) const {
        Transition transition;
        transition.fade = DefaultFadeSeconds;
        Value from;
        Value conditions;
        std::string to;
        Fields fields;
        FIELD(from);
        FIELD(to);
        fields("if", conditions);
        fields("exit", transition.exitTime);
        fields("fade", transition.fade);
        FieldContext context;
        fields.Read(object, context);

        // A null "from" gives an empty list, which Allows in LayerPlayer takes as any state.
        for (const std::string& name : ReadStrings(from)) transition.from.push_back(RequireState(layer, name));
        transition.to = RequireState(layer, to);
        for (const std::string& text : ReadStrings(conditions)) transition.conditions.push_back(ReadCondition(text));
        // With neither a condition nor an exit time the transition would fire at once. An exit
        // time of 1 lets the state play one pass first.
        if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;
        if (transition.exitTime.value_or(1) <= 0) throw DataError("exit must be above 0");
        return transition;
    }

    /// "name", "!name", "name > 0.5" or "name < 0.5".
    Condition ReadCondition(const std::string& text) const {
        using enum Condition::Test;
        // The rest of the text is taken as the name, so a space after the exclamation mark would
        // become part of it.
        if (text.starts_with('!')) return {RequireParameter(text.substr(1)).id, Clear};
        std::istringstream words(text);
        std::string name;
        words >> name;
        const auto& parameter = RequireParameter(name);
        char sign = 0;
        // A name on its own tests for a value other than 0. For a trigger the separate test also
        // tells LayerPlayer to reset the parameter once the transition is taken.
        if (!(words >> sign)) return {parameter.id, parameter.isTrigger ? Trigger : Set};
        float limit = 0;
        // For "speed > 0.5" the number has to end the text, so trailing characters, even a space,
        // are refused. The name ends at white space, so "speed>0.5" is looked up whole as a
        // parameter.
        if (!(words >> limit) || !words.eof() || (sign != '>' && sign != '<')) {
            throw DataError("cannot read the condition \"" + text + '"');
        }
        return {parameter.id, sign == '>' ? Above : Below, limit};
    }

    AnimationController& controller_;
};

// Returns the number of the track's node and property, adding a channel the first time the pair is
// seen. Two clips that turn the same node thus share one number, which lets their values meet in
// the mixer.
size_t ChannelOf(const Track& track, std::vector<AnimationController::Channel>& channels) {
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].node == track.node && channels[i].property == track.property) return i;
    }
    channels.push_back({track.node, track.property});
    return channels.size() - 1;
}

void NumberChannels(AnimationController& controller) {
    // A controller copied from its base brings the base's channels along, and its clips may have
    // changed since. Numbering starts afresh so that none is left without a track and each motion
    // has one number per track, in track order.
    controller.channels.clear();
    for (Layer& layer : controller.layers) {
        for (State& state : layer.states) {
            for (auto& [clip, threshold, channels] : state.motions) {
                channels.clear();
                for (const Track& track : clip->tracks) channels.push_back(ChannelOf(track, controller.channels));
            }
        }
    }
}

}  // namespace

REGISTER_ASSET(AnimationController);

std::shared_ptr<AnimationController> AnimationController::Load(const AssetFile& file) {
    const auto written = FromValue<ControllerFile>(file.Parse());
    // The base is copied, so reading over it leaves the shared asset as it was.
    auto controller = std::make_shared<AnimationController>(written.base ? *written.base : AnimationController{});
    ControllerReader(*controller).Read(written);
    NumberChannels(*controller);
    return controller;
}

}  // namespace Dunvark
