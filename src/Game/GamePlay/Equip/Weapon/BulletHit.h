#pragma once

#include "Engine/Physics/Queries.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

struct WeaponPropertySObj;

/// What a ray bullet does on arrival, whoever fired it. A target that has gone meanwhile is left out.
class BulletHit {
public:
    /// All three steps, for the player's guns and those of his vehicles.
    static void OfPlayer(const Hit& hit, const WeaponPropertySObj& data);

    /// `liftMul` scales how far off the surface the effect is put.
    static void ShowImpact(const Hit& hit, float liftMul = 1);
    static void DealDamage(const Hit& hit, const WeaponPropertySObj& data, int shooterUID, CharacterTeam shooterTeam);
    /// Only metal rings.
    static void PlayImpactSound(const Hit& hit);
};

}  // namespace Dunvark
