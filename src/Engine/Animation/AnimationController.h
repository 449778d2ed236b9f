#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimationId.h"
#include "Engine/Assets/AssetRef.h"

namespace Dunvark {

/// Layers of states and the transitions between them, shared by every Animator that plays it. The format is in
/// docs/assets.md.
class AnimationController {
public:
    static constexpr std::string_view Extension = ".animator.json";
    static constexpr bool MayBeWrittenInPlace = true;

    /// Bools and triggers are held as 0 or 1.
    struct Parameter {
        AnimationId id;
        float value = 0;
        bool isTrigger = false;
    };

    struct Motion {
        AssetRef<AnimationClip> clip;
        float threshold = 0;           ///< the blend parameter's value at which this clip plays alone
        std::vector<size_t> channels;  ///< for each of the clip's tracks
    };

    struct State {
        AnimationId id;
        std::string name;
        std::vector<Motion> motions;  ///< none, one, or a blend by rising threshold
        std::optional<AnimationId> blend;
        float speed = 1;
    };

    struct Condition {
        enum class Test { Set, Clear, Above, Below, Trigger };

        AnimationId parameter;
        Test test = Test::Set;
        float limit = 0;
    };

    struct Transition {
        std::vector<size_t> from;  ///< empty for any state
        size_t to = 0;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;  ///< normalised
        float fade = 0;                 ///< s
    };

    struct Layer {
        AnimationId id;
        float weight = 1;
        bool additive = false;
        std::vector<State> states;            ///< the first is the default
        std::vector<Transition> transitions;  ///< by priority
    };

    /// A property of a node that some clip moves.
    struct Channel {
        std::string node;
        PoseProperty property;
    };

    static std::shared_ptr<AnimationController> Load(const AssetFile& file);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;  ///< lowest first
    std::vector<Channel> channels;
};

}  // namespace Dunvark
