#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Animation/AnimationId.h"
#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class AnimationController;

/// What a layer plays. During a fade this is the state being entered.
struct PlayingState {
    std::string_view name;     ///< empty for a layer that does not exist
    float normalizedTime = 0;  ///< passes since its start; goes on past 1 whether or not it loops
};

/// Plays a controller on the nodes below its own, and sends the clips' events as messages to its node's components.
/// Disabling it freezes it; hiding it resets its states, parameters and layer weights.
class Animator : public EngineComponent {
public:
    static constexpr int AnyLayer = -1;

    /// m. Above 0, each whole multiple of this between the node and the screen's camera skips one more frame between
    /// poses. States and events still advance every frame. Not for rigs that late steps add offsets to.
    float fullRateDistance = 0;

    Animator();
    ~Animator() override;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const AssetRef<AnimationController>& Controller() const { return controller_; }
    /// Parameters, layer weights that were set and each layer's current state carry over by name. Rebinds.
    void SetController(AssetRef<AnimationController> controller);
    /// Looks for the clips' nodes again before the next pose; call it when one was added, shown or hidden.
    void Rebind();

    // A parameter that the controller lacks is kept for a later one.
    void SetFloat(AnimationId parameter, float value);
    float GetFloat(AnimationId parameter) const;
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    bool GetBool(AnimationId parameter) const { return GetFloat(parameter) != 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimationId parameter) { SetBool(parameter, true); }

    /// Fades from whatever shows now into a fresh pass of the state, from the normalised `startTime`. AnyLayer means
    /// the first layer that has the state. False, and nothing happens, when there is no such state.
    bool CrossFade(AnimationId state, float seconds, int layer = AnyLayer, float startTime = 0);
    PlayingState CurrentState(int layer = 0) const;

    /// -1 when there is no such layer.
    int LayerIndex(AnimationId name) const;
    float LayerWeight(int layer) const;
    /// Clamped to 0..1.
    void SetLayerWeight(int layer, float weight);

private:
    friend class AnimationSystem;
    struct Playback;

    void Animate(float seconds, std::optional<Vec3> viewpoint, uint64_t turn);
    bool IsPoseDue(std::optional<Vec3> viewpoint, uint64_t turn) const;
    void WritePose();
    void SendEvents();
    void Reset();
    void AddDefaultParameters();
    bool HasLayer(int layer) const;

    AssetRef<AnimationController> controller_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace Dunvark
