/*
 * Blends in two stages: AddClip gathers weighted track samples in each channel's layerSum, then
 * EndLayer folds that sum into the channel's pose and empties it for the next layer. Begin has to
 * come first, because it sizes the channels that the motions index into.
 */
#include "Engine/Animation/Private/PoseMixer.h"

namespace Dunvark {
namespace {

/// A quaternion and its negative are one rotation; the one nearer to `sum` blends the short way round.
PoseOffset Accumulate(PoseOffset sum, PoseOffset term, PoseProperty property) {
    return property == PoseProperty::Rotation && glm::dot(sum, term) < 0 ? sum - term : sum + term;
}

PoseOffset Combine(PoseOffset below, PoseOffset above, PoseProperty property) {
    if (property == PoseProperty::Rotation) return ToOffset(ToRotation(below) * ToRotation(above));
    return property == PoseProperty::Scale ? below * above : below + above;
}

}  // namespace

void PoseMixer::Begin(const AnimationController& controller) {
    channels_.resize(controller.channels.size());
    for (size_t i = 0; i < channels_.size(); ++i) {
        const PoseProperty property = controller.channels[i].property;
        channels_[i] = {NoOffset(property), PoseOffset(0), 0, property};
    }
}

void PoseMixer::AddClip(const AnimationController::Motion& motion, float seconds, float weight) {
    if (weight <= 0) return;
    for (size_t i = 0; i < motion.channels.size(); ++i) {
        Channel& channel = channels_[motion.channels[i]];
        const PoseOffset offset = motion.clip->tracks[i].Sample(seconds);
        channel.layerSum = Accumulate(channel.layerSum, offset * weight, channel.property);
        channel.layerWeight += weight;
    }
}

void PoseMixer::EndLayer(float weight, bool additive) {
    for (auto& [pose, layerSum, layerWeight, property] : channels_) {
        // A channel that no clip of this layer touched keeps the pose from the layers below.
        if (layerWeight == 0) continue;
        const PoseOffset behind = additive ? NoOffset(property) : pose;
        // With clip weights that add up to 0.6 and a layer weight of 0.5, the layer counts for 0.3
        // and what lies behind for 0.7.
        PoseOffset mixed = Accumulate(behind * (1 - layerWeight * weight), layerSum * weight, property);
        // A weighted sum of different unit quaternions is shorter than 1, so it is scaled back to
        // a rotation.
        if (property == PoseProperty::Rotation) mixed = glm::normalize(mixed);
        pose = additive ? Combine(pose, mixed, property) : mixed;
        layerSum = PoseOffset(0);
        layerWeight = 0;
    }
}

}  // namespace Dunvark
