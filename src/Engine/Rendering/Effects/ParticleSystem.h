#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Effects/Effect.h"

namespace Dunvark {

struct ParticleEffect;
struct ParticleEmitter;

/// Plays a ParticleEffect at its node, scaled by the node's x scale. A particle is only a birth record: where it is
/// follows from its age when it is drawn, so unseen particles cost nothing. Disabling the system clears it.
class ParticleSystem : public Effect {
public:
    AssetRef<ParticleEffect> effect;
    bool playOnEnable = true;
    Color tint;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void Draw(EffectBatch& batch) const override;

    /// Fires the bursts and starts the rates. An effect that is still emitting at a rate just goes on.
    void Play();
    /// Emits no more; the particles live on.
    void Stop() { emitting_ = burstPending_ = false; }
    void Clear() { particles_.clear(); }
    /// Emitting, or some particle lives.
    bool IsPlaying() const { return emitting_ || burstPending_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }

private:
    struct Particle {
        double birth;
        Vec3 origin;
        Quat rotation;
        uint32_t emitter;
        uint32_t seed;
    };

    void Emit(uint32_t emitter, Vec3 origin, double birth);
    void EmitBursts();
    void EmitAtRates();
    void Draw(const Particle& particle, EffectBatch& batch) const;

    std::vector<Particle> particles_;
    double startTime_ = 0;
    double emittedUntil_ = 0;
    double lastDeath_ = 0;
    Vec3 lastPosition_{0};
    uint32_t nextSeed_ = 0;
    bool emitting_ = false;
    bool burstPending_ = false;
};

}  // namespace Dunvark
