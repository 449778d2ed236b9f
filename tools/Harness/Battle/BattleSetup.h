#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Game/GamePlay/Misc/BattleRanges.h"
#include "Game/GamePlay/Misc/GameBattleConfigData.h"

namespace Dunvark {

class Driver;

/// Does what the main menu does before a battle. What is not set is as the menu first offers it.
class BattleSetup {
public:
    struct Option {
        std::string_view name;
        std::string_view help;
        void (*set)(BattleSetup&, std::string_view value);
    };

    static std::span<const Option> Options();

    /// Throws Failure for an unknown option or a bad value.
    void Set(std::string_view option, std::string_view value);
    void Load(Driver& driver) const;

private:
    GameBattleConfigData Config() const;

    GameMode mode_ = GameMode::OccupyMode;
    std::string map_;
    CharacterTeam team_ = CharacterTeam::Blue;
    int difficulty_ = NormalDifficulty;
    std::optional<int> soldiers_;
    std::optional<int> troops_;
    int tanks_ = TankRange.usual;
    int helis_ = HeliRange.usual;
};

}  // namespace Dunvark
