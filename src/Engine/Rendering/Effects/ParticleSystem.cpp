/*
 * Turns emitter settings into particles in two halves that meet in particles_. Play only arms the
 * burst and the rates; OnLateFrame fires the burst, which also sets the time and place that
 * EmitAtRates counts on from, and Emit files each birth with its own seed. Draw restarts a
 * generator from that seed every frame, so a particle keeps its life, direction and size without
 * storing them. For that, no random draw may depend on the time, or the values after it would
 * change from frame to frame.
 */
#include "Engine/Rendering/Effects/ParticleSystem.h"

#include <bit>
#include <utility>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Effects/ParticleEffect.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

float Pick(Random& random, Vec2 range) { return Lerp(range.x, range.y, random.Value()); }

// Takes y as the upper end of both ranges, which bounds a particle's death without replaying its
// seed.
float LongestLife(const ParticleEmitter& emitter) { return emitter.delay.y + emitter.life.y; }

// Picks evenly over a cap of the sphere: equal steps of the cosine cover equal areas, while
// picking the angle itself would crowd the middle. A spread of 90 lets `forward` run from 1 to 0,
// a half sphere; 0 leaves exactly `direction`.
Vec3 PickDirection(Random& random, const ParticleEmitter& emitter) {
    const float forward = Lerp(1.0f, std::cos(emitter.spread * Deg2Rad), random.Value());
    const float around = random.Value() * 2 * Pi;
    const float sideways = std::sqrt(std::max(1 - forward * forward, 0.0f));
    return LookRotation(emitter.direction) * Vec3(sideways * std::cos(around), sideways * std::sin(around), forward);
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::DeclareFields(Fields& fields) {
    FIELD(effect);
    FIELD(playOnEnable);
    FIELD(tint);
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    // Also drops a waiting burst, which would otherwise fire after the next enable even with
    // playOnEnable off.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (!effect || !IsRunning() || emitting_) return;
    // With bursts alone this stays false, so a further Play fires again while older particles
    // still live.
    emitting_ = std::ranges::any_of(effect->emitters, [](const auto& emitter) { return emitter.rate > 0; });
    // Pooled effects are shown first and placed afterwards, so the burst waits for the late step.
    burstPending_ = true;
}

void ParticleSystem::OnLateFrame() {
    if (!IsPlaying()) return;
    // Must come before the rates, since it resets startTime_ and emittedUntil_. In that same frame
    // `from` equals `to`, so no rate gives a birth yet.
    if (std::exchange(burstPending_, false)) EmitBursts();
    if (emitting_) EmitAtRates();
    if (Time().Now() > lastDeath_) particles_.clear();
}

void ParticleSystem::EmitBursts() {
    startTime_ = emittedUntil_ = Time().Now();
    lastPosition_ = GetNode().Position();
    // Mixes the place into the seed, so that equal effects at different places don't look alike.
    nextSeed_ += std::bit_cast<uint32_t>(lastPosition_.x + lastPosition_.z);
    for (uint32_t index = 0; index < effect->emitters.size(); ++index) {
        for (int i = 0; i < effect->emitters[index].burst; ++i) Emit(index, lastPosition_, startTime_);
    }
}

void ParticleSystem::EmitAtRates() {
    const Vec3 position = GetNode().Position();
    const double from = emittedUntil_ - startTime_;
    const double to = Time().Now() - startTime_;
    for (uint32_t index = 0; index < effect->emitters.size(); ++index) {
        // Birth n is due at n / rate. At 10 a second, a frame from 0.25 s to 0.47 s gives n = 3
        // and 4, born at 0.3 s and 0.4 s, and the next frame starts with 5, so none is lost or
        // doubled. A rate of 0 never enters the loop, which keeps the division sound.
        const double rate = effect->emitters[index].rate;
        // Births are spread over the frame and along the node's way, so a fast rocket leaves an even trail.
        for (auto n = static_cast<int64_t>(from * rate) + 1; static_cast<double>(n) <= to * rate; ++n) {
            const double age = static_cast<double>(n) / rate;
            Emit(index, Lerp(lastPosition_, position, static_cast<float>((age - from) / (to - from))),
                 startTime_ + age);
        }
    }
    emittedUntil_ = Time().Now();
    lastPosition_ = position;
    if (effect->duration > 0 && to >= effect->duration) emitting_ = false;
}

void ParticleSystem::Emit(uint32_t emitter, Vec3 origin, double birth) {
    // The dead are swept only when the list is full, so that it grows only if the living need the
    // room.
    if (particles_.size() == particles_.capacity()) {
        std::erase_if(particles_, [&](const Particle& particle) {
            return birth - particle.birth > LongestLife(effect->emitters[particle.emitter]);
        });
    }
    particles_.push_back({birth, origin, GetNode().Rotation(), emitter, nextSeed_++});
    lastDeath_ = std::max(lastDeath_, birth + LongestLife(effect->emitters[emitter]));
}

void ParticleSystem::Draw(EffectBatch& batch) const {
    for (const Particle& particle : particles_) Draw(particle, batch);
}

void ParticleSystem::Draw(const Particle& particle, EffectBatch& batch) const {
    // The index is looked up in the effect now assigned, so assigning another one while particles
    // live needs a Clear first.
    const ParticleEmitter& emitter = effect->emitters[particle.emitter];
    Random random(particle.seed);
    const float age = static_cast<float>(Time().Now() - particle.birth) - Pick(random, emitter.delay);
    const float share = age / Pick(random, emitter.life);
    // Negative while the delay runs. Put this way round, the test also turns away the NaN of 0 / 0
    // when a life is 0.
    if (!(share >= 0 && share < 1)) return;

    const Node& node = GetNode();
    const float scale = node.Scale().x;
    const Quat rotation = emitter.local ? node.Rotation() : particle.rotation;
    const Vec3 start = (emitter.local ? node.Position() : particle.origin) +
                       rotation * (emitter.offset + emitter.scatter * random.InsideUnitSphere()) * scale;
    const Vec3 direction = rotation * PickDirection(random, emitter);
    const Vec3 velocity = direction * (Pick(random, emitter.speed) * scale);
    const auto positionAt = [&](float time) {
        // Closed forms of motion under drag, so any age can be drawn without stepping. With a drag
        // of 2, after 1 s `reach` is 0.43 and `fall` 0.28, against 1 and 0.5 without drag.
        const float reach = emitter.drag > 0 ? (1 - std::exp(-emitter.drag * time)) / emitter.drag : time;
        const float fall = emitter.drag > 0 ? (time - reach) / emitter.drag : time * time / 2;
        return start + velocity * reach - Axis::Up * (emitter.gravity * scale * fall);
    };

    // Most of the growth comes early: at half the life 0.875 of it is done.
    const float easedOut = 1 - (1 - share) * (1 - share) * (1 - share);
    const float size = Pick(random, emitter.size) * Lerp(1.0f, emitter.growth, easedOut) * scale;
    const Color color = SampleGradient(emitter.colors, share) * tint;
    const EffectLook look{emitter.shape, emitter.additive, random.Value()};
    const float spin = look.variant * 360 + random.Range(-emitter.spin, emitter.spin) * age;
    if (emitter.stretch > 0) {
        const RibbonPoint ends[] = {{positionAt(age), size, color}, {positionAt(age + emitter.stretch), size, color}};
        batch.AddRibbon(ends, look);
    } else if (emitter.flat) {
        // The rightmost turn applies first, so the plate spins in its own plane before it is laid
        // across the direction.
        const Quat plane = rotation * LookRotation(emitter.direction) * AngleAxis(spin, Axis::Forward);
        batch.AddPlate(positionAt(age), plane, Vec2(size), color, look);
    } else {
        batch.AddBillboard(positionAt(age), size, spin, color, look);
    }
}

}  // namespace Dunvark
