#pragma once

#include "Game/GamePlay/Misc/CharacterBase.h"

namespace Dunvark {

/// A unit that stands still, takes its hits and reports them to the HUD as an enemy does.
class RangeTarget : public CharacterBase {
public:
    int hitPoints = 100;
    int hitCount = 0;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) override;
    void OnDead() override;
};

}  // namespace Dunvark
