/*
 * Translates between aim sights and their names through one table, searched row by row from either
 * side. Both lookups fall back on a fixed answer instead of failing.
 */
#include "Game/GamePlay/Equip/Weapon/AimSightRefName.h"

#include <utility>

namespace Dunvark {

namespace {

// Names differ from the enumerators: ReddotCircle is "RedDotRound". The comparison is exact, so
// case counts too.
constexpr std::pair<AimSightType, std::string_view> SightNames[] = {
    {AimSightType::IronSight, "IronSight"},      {AimSightType::ReddotSquare, "RedDotSquare"},
    {AimSightType::ReddotCircle, "RedDotRound"}, {AimSightType::ReddotHolo, "RedDotHolo"},
    {AimSightType::Acog_x2, "ScopeAdv2"},        {AimSightType::Sniper_x6, "ScopeAdv6"},
};

}  // namespace

std::string_view AimSightRefName::GetAimSightRefName(AimSightType type) {
    for (const auto& [sight, sightName] : SightNames) {
        if (sight == type) return sightName;
    }
    return {};
}

AimSightType AimSightRefName::GetAimSightTypeByName(std::string_view name) {
    for (const auto& [sight, sightName] : SightNames) {
        if (sightName == name) return sight;
    }
    return AimSightType::IronSight;
}

}  // namespace Dunvark
