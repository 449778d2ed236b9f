/*
 * Decides in each call whether a unit gains health, from a countdown since the last hit and the
 * time of the last step.
 */
#include "Game/GamePlay/Misc/SelfHealing.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Game/GamePlay/Misc/CharacterBase.h"

namespace Dunvark {
namespace {

constexpr int StepsToFullHealth = 100;

}  // namespace

int SelfHealing::Advance(const CharacterBase& unit) {
    hitDelayRestoreTimer = std::max(0.0f, hitDelayRestoreTimer - Time().Delta());
    if (unit.IsDead() || hitDelayRestoreTimer > 0 || unit.CurHp() >= unit.MaxHp()) return 0;
    if (Time().Now() - autoRestoreTimer <= autoRestoreInterval) return 0;
    autoRestoreTimer = Time().Now();
    // Integer division: 250 gives 2, and 80 gives 0, raised to 1.
    return std::max(1, unit.MaxHp() / StepsToFullHealth);
}

}  // namespace Dunvark
