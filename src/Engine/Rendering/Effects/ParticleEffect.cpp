/*
 * Registers the particle effect asset and declares its fields and those of its emitters; it
 * simulates and draws nothing. A new member needs a line here to reach whatever works through
 * Fields.
 */
#include "Engine/Rendering/Effects/ParticleEffect.h"

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {

REGISTER_ASSET(ParticleEffect);

void ParticleEmitter::DeclareFields(Fields& fields) {
    FIELD(burst);
    FIELD(rate);
    FIELD(delay);
    FIELD(life);
    FIELD(offset);
    FIELD(scatter);
    FIELD(direction);
    FIELD(spread);
    FIELD(speed);
    FIELD(drag);
    FIELD(gravity);
    FIELD(local);
    FIELD(shape);
    FIELD(additive);
    FIELD(size);
    FIELD(growth);
    FIELD(stretch);
    FIELD(spin);
    FIELD(flat);
    FIELD(colors);
}

void ParticleEffect::DeclareFields(Fields& fields) {
    FIELD(emitters);
    FIELD(duration);
}

}  // namespace Dunvark
