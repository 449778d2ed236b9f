#pragma once

#include "Game/GamePlay/Misc/CharacterTeam.h"
#include "Game/GamePlay/Misc/DamageType.h"

namespace Dunvark {

/// What a hit can reach.
class IDamageable {
public:
    virtual ~IDamageable() = default;

    virtual int MaxHp() const = 0;
    virtual void SetMaxHp(int hitPoints) = 0;
    virtual int CurHp() const = 0;
    virtual void SetCurHp(int hitPoints) = 0;
    virtual bool IsDead() const = 0;
    virtual float CurHpRate() const = 0;
    /// The one way in for damage, before any scaling.
    virtual void BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) = 0;
    virtual void OnDead() = 0;
};

}  // namespace Dunvark
