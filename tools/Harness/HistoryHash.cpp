/*
 * Reduces the present state of the game to one figure, so that runs can be compared without
 * storing them. The scene's name, a random draw, the units, the live match and the occupy points
 * go into a single running hash, and their order counts as much as their values.
 */
#include "Harness/HistoryHash.h"

#include <fmt/format.h>

#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/CharacterBase.h"

namespace Dunvark {
namespace {

/// FNV-1a.
class Hasher {
public:
    void AddBytes(std::string_view bytes) {
        for (const unsigned char byte : bytes) hash_ = (hash_ ^ byte) * Prime;
    }
    /// For numbers and vectors, which have no padding.
    void Add(const auto&... values) { (AddBytes({reinterpret_cast<const char*>(&values), sizeof values}), ...); }
    // Padded with leading zeros, so the text has sixteen digits even for a small hash.
    std::string Digits() const { return fmt::format("{:016x}", hash_); }

private:
    static constexpr uint64_t Prime = 0x100000001b3;

    uint64_t hash_ = 0xcbf29ce484222325;
};

}  // namespace

std::string HistoryHash() {
    Hasher hasher;
    hasher.AddBytes(Scenes().CurrentName());
    // The draw is made on a temporary, so that taking the hash does not move the game's own
    // generator on.
    hasher.Add(Random(Rng()).Value());
    for (const Ref<CharacterBase>& unit : CurrentWorld().GetAll<CharacterBase>()) {
        hasher.Add(unit->UID, unit->GetNode().Position(), unit->CurHp());
    }
    // A scene without a live match adds nothing here.
    if (const Ref<MatchController> match = MatchController::FindLive()) {
        hasher.Add(match->CurBlueTeamTroops(), match->CurRedTeamTroops());
    }
    for (const Ref<OccupyPoint>& point : CurrentWorld().GetAll<OccupyPoint>()) {
        hasher.Add(point->CurPointBelongTeam, point->blueTeamProgressValue, point->redTeamProgressValue);
    }
    return hasher.Digits();
}

}  // namespace Dunvark
