#pragma once

#include <string_view>
#include <vector>

#include "Engine/Rendering/Effects/EffectBatch.h"

namespace Dunvark {

class Fields;

/// One kind of particle. A Vec2 is a range that each particle draws its own value from.
struct ParticleEmitter {
    int burst = 0;    ///< particles as the effect starts
    float rate = 0;   ///< particles a second while it plays
    Vec2 delay{0};    ///< s before a particle appears
    Vec2 life{1};     ///< s
    Vec3 offset{0};   ///< m, in the node's axes
    Vec3 scatter{0};  ///< m; radii of the ellipsoid in which particles start

    Vec3 direction{0, 0, 1};  ///< in the node's axes
    float spread = 0;         ///< degrees around `direction`; 180 is every way
    Vec2 speed{0};            ///< m/s
    float drag = 0;           ///< share of the speed lost per second, as an exponent
    float gravity = 0;        ///< m/s² downwards; negative rises. Drag limits it to gravity / drag m/s
    bool local = false;       ///< moves with the node, as a muzzle flash does

    EffectShape shape = EffectShape::Glow;
    float additive = 0;
    Vec2 size{1};               ///< m
    float growth = 1;           ///< factor on the size at the end of life
    float stretch = 0;          ///< s of its motion that a particle is drawn out along
    float spin = 0;             ///< degrees a second at most, either way
    bool flat = false;          ///< lies across `direction` instead of facing the camera
    std::vector<Color> colors;  ///< evenly spaced over the life

    void DeclareFields(Fields& fields);
};

struct ParticleEffect {
    static constexpr std::string_view Extension = ".particles.json";

    std::vector<ParticleEmitter> emitters;
    float duration = 0;  ///< s for which the rates apply; 0 is until it is stopped

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
