#pragma once

#include <vector>

#include "Engine/Animation/AnimationController.h"

namespace Dunvark {

/// Sums weighted clips into a layer, and layers into one offset for each of a controller's channels.
class PoseMixer {
public:
    /// Starts from the rest pose.
    void Begin(const AnimationController& controller);
    void AddClip(const AnimationController::Motion& motion, float seconds, float weight);
    /// Lays the clips added since the last call over the layers below, which show where the clips' weights fall short.
    void EndLayer(float weight, bool additive);

    PoseOffset Offset(size_t channel) const { return channels_[channel].pose; }

private:
    struct Channel {
        PoseOffset pose;
        PoseOffset layerSum;
        float layerWeight;
        PoseProperty property;
    };

    std::vector<Channel> channels_;
};

}  // namespace Dunvark
