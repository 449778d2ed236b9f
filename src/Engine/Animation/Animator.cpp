/*
 * Plays a controller's layers, mixes them into one pose for the nodes and sends the clip events.
 * In Animate each layer advances and queues its events, then a pose is written if one is due. The
 * events go out last, because their receivers may change the animator. Parameters and layer
 * weights are only stored when set and take effect when a layer next advances or is sampled. The
 * rig is bound late, just before a pose needs it.
 */
#include "Engine/Animation/Animator.h"

#include <utility>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/Private/LayerPlayer.h"
#include "Engine/Animation/Private/Rig.h"
#include "Engine/Assets/AssetStore.h"

namespace Dunvark {
namespace {

// With this cap a distant animator still gets a pose at least every sixth frame.
constexpr float MaxFramesSkipped = 5;

}  // namespace

REGISTER_COMPONENT(Animator);

struct Animator::Playback {
    std::vector<LayerPlayer> layers;
    NamedValues parameters;
    NamedValues layerWeights;  ///< only those that were set
    EventQueue events;
    PoseMixer mixer;
    Rig rig;
    bool rebind = false;
};

Animator::Animator() : playback_(std::make_unique<Playback>()) {}

// Defined here because unique_ptr needs the complete Playback type to delete it.
Animator::~Animator() = default;

void Animator::DeclareFields(Fields& fields) {
    fields("controller", controller_);
    FIELD(fullRateDistance);
}

// The field has been filled without going through SetController, so this call builds the layer
// players for it.
void Animator::OnCreate() { SetController(controller_); }

void Animator::OnEnable() {
    Animations().Add(*this);
    // A pose is written at once, so the nodes need not wait for the next Animate.
    WritePose();
}

void Animator::OnDisable() {
    Animations().Remove(*this);
    if (!GetNode().IsActive()) Reset();
}

void Animator::Reset() {
    playback_->rig.Release();
    playback_->events.clear();
    playback_->layerWeights.Clear();
    playback_->parameters.Clear();
    // AddDefaultParameters keeps values that are already set, so the parameters have to be cleared
    // before it runs.
    AddDefaultParameters();
    for (LayerPlayer& layer : playback_->layers) layer.Restart();
}

void Animator::AddDefaultParameters() {
    if (!controller_) return;
    NamedValues& values = playback_->parameters;
    for (const auto& parameter : controller_->parameters) {
        // A value that is already set is written back unchanged, and only a missing one takes the
        // controller's default. A parameter set to 3 before a change of controller therefore stays
        // 3.
        values.Set(parameter.id, values.Get(parameter.id, parameter.value));
    }
}

void Animator::SetController(AssetRef<AnimationController> controller) {
    // The old controller is held until the function ends, because the old players still refer to
    // its layers and states.
    const auto oldController = std::exchange(controller_, std::move(controller));
    const auto oldLayers = std::exchange(playback_->layers, {});
    if (!controller_) return playback_->rig.Release();
    Rebind();
    AddDefaultParameters();
    for (const auto& layer : controller_->layers) {
        LayerPlayer& player = playback_->layers.emplace_back(layer);
        for (const LayerPlayer& old : oldLayers) {
            // A fade of 0 s enters the state directly at the old normalised time. If the new layer
            // lacks that state, CrossFade changes nothing and the player stays in its initial
            // state.
            if (old.GetLayer().id == layer.id) player.CrossFade(old.Current().GetState().id, 0, old.Current().Time());
        }
    }
}

void Animator::Rebind() { playback_->rebind = true; }

void Animator::SetFloat(AnimationId parameter, float value) {
    if (!IsFinite(value)) throw std::invalid_argument(GetNode().Path() + ": an animation parameter is not a number");
    playback_->parameters.Set(parameter, value);
}

float Animator::GetFloat(AnimationId parameter) const { return playback_->parameters.Get(parameter); }

bool Animator::CrossFade(AnimationId state, float seconds, int layer, float startTime) {
    const float start = IsFinite(startTime) ? std::max(startTime, 0.0f) : 0;
    const auto fade = [&](LayerPlayer& player) { return player.CrossFade(state, seconds, start); };
    // The search stops at the first layer that accepts the state, so no other layer starts it.
    if (layer == AnyLayer) return std::ranges::any_of(playback_->layers, fade);
    return HasLayer(layer) && fade(playback_->layers[static_cast<size_t>(layer)]);
}

PlayingState Animator::CurrentState(int layer) const {
    if (!HasLayer(layer)) return {};
    const StatePlayer& current = playback_->layers[static_cast<size_t>(layer)].Current();
    // The name is a view into the controller's state, so it must not outlive that controller.
    return {current.GetState().name, static_cast<float>(current.Time())};
}

bool Animator::HasLayer(int layer) const { return layer >= 0 && layer < std::ssize(playback_->layers); }

int Animator::LayerIndex(AnimationId name) const { return controller_ ? IndexOf(controller_->layers, name) : -1; }

float Animator::LayerWeight(int layer) const {
    if (!HasLayer(layer)) return 0;
    const auto& data = controller_->layers[static_cast<size_t>(layer)];
    return playback_->layerWeights.Get(data.id, data.weight);
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!HasLayer(layer)) return;
    playback_->layerWeights.Set(controller_->layers[static_cast<size_t>(layer)].id, Clamp01(weight));
}

void Animator::Animate(float seconds, std::optional<Vec3> viewpoint, uint64_t turn) {
    for (LayerPlayer& layer : playback_->layers) layer.Advance(seconds, playback_->parameters, playback_->events);
    if (IsPoseDue(viewpoint, turn)) WritePose();
    if (!playback_->events.empty()) SendEvents();
}

bool Animator::IsPoseDue(std::optional<Vec3> viewpoint, uint64_t turn) const {
    if (fullRateDistance <= 0 || !viewpoint) return true;
    // With a full-rate distance of 10 and a node 25 m away the quotient is 2.5, so two frames are
    // skipped and every third turn gets a pose. Capping before the cast keeps a huge quotient in
    // range.
    const float skipped = std::min(MaxFramesSkipped, Distance(GetNode().Position(), *viewpoint) / fullRateDistance);
    return turn % (static_cast<uint64_t>(skipped) + 1) == 0;
}

void Animator::WritePose() {
    if (!controller_) return;
    Rig& rig = playback_->rig;
    // Releasing the rig makes the next line bind it again, and the exchange clears the request so
    // that this happens once.
    if (std::exchange(playback_->rebind, false)) rig.Release();
    if (!rig.IsBound()) rig.Bind(GetNode(), *controller_);

    PoseMixer& mixer = playback_->mixer;
    mixer.Begin(*controller_);
    for (int index = 0; const LayerPlayer& layer : playback_->layers) {
        const float weight = LayerWeight(index++);
        // A layer without weight adds nothing to the pose and is not sampled. Animate still
        // advances it, so its events are sent all the same.
        if (weight == 0) continue;
        layer.Sample(playback_->parameters, mixer);
        mixer.EndLayer(weight, layer.GetLayer().additive);
    }
    rig.Apply(mixer);
}

void Animator::SendEvents() {
    // By index, and holding the messages' owner: a receiver may add components, hide the node or swap the controller.
    const AssetRef<AnimationController> owner = controller_;
    EventQueue& events = playback_->events;
    // The size is read on each round: a receiver that hides the node empties this queue through
    // Reset, which ends the loop.
    for (size_t event = 0; event < events.size(); ++event) {
        const Message message{events[event], {}};
        for (size_t i = 0; i < GetNode().Components().size() && GetNode().IsActive(); ++i) {
            Component& receiver = *GetNode().Components()[i];
            receiver.Guard([&] { receiver.OnMessage(message); });
        }
    }
    events.clear();
}

}  // namespace Dunvark
