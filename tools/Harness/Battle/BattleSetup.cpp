/*
 * Turns text options into the setup of a battle and starts it. Set looks an option up by name in
 * the table from Options and lets its function check and store the value, throwing a Failure on
 * bad input. Load then lets the former battle wind down, reads the config tables, picks the map,
 * stores the battle's config where the game looks for it and loads the scene, in that order.
 */
#include "Harness/Battle/BattleSetup.h"

#include <algorithm>
#include <charconv>

#include "Engine/Scene/SceneLoader.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"

namespace Dunvark {
namespace {

constexpr int MaxCount = 100000;

int Count(std::string_view text, int max = MaxCount) {
    // Stays -1 when from_chars stores nothing, so an empty text and a number too big for an int
    // are refused by the same check as a negative one. A text like 12x is refused because reading
    // stops before its end.
    int count = -1;
    if (std::from_chars(text.begin(), text.end(), count).ptr != text.end() || count < 0 || count > max) {
        throw Failure("{} is no number from 0 to {}", text, max);
    }
    return count;
}

bool IsFirstOf(std::string_view text, std::string_view first, std::string_view second) {
    if (text != first && text != second) throw Failure("{} is neither {} nor {}", text, first, second);
    return text == first;
}

/// By its id or its scene, or without either the mode's first. Null for a scene that is not in the table.
const MapCfg* FindMap(const std::string& name, GameMode mode) {
    for (const MapCfg& map : ConfigMgr::Instance().MapCfgDic) {
        const bool supports = std::ranges::count(map.SupportModes, static_cast<int>(mode)) > 0;
        // Without a name, maps that lack the mode are skipped. With a name, only the map of that
        // scene or id gets through, so the next check can fail only for a map that was asked for.
        if (name.empty() ? !supports : name != map.UName && name != std::to_string(map.ID)) continue;
        if (!supports) throw Failure("{} is no map for {}", map.UName, EnumName(mode));
        return &map;
    }
    return nullptr;
}

}  // namespace

std::span<const BattleSetup::Option> BattleSetup::Options() {
    using Self = BattleSetup&;
    using Text = std::string_view;
    // Static, because the returned span points into it, and Set compares iterators from separate
    // calls.
    static constexpr Option options[] = {
        {"mode", "occupy or tdm (default: occupy)",
         [](Self s, Text v) {
             s.mode_ = IsFirstOf(v, "occupy", "tdm") ? GameMode::OccupyMode : GameMode::TeamDeathMatchMode;
         }},
        {"map", "An id of the map table, or a scene (default: the mode's first map)",
         [](Self s, Text v) { s.map_ = v; }},
        {"team", "The player's: blue or red (default: blue)",
         [](Self s, Text v) { s.team_ = IsFirstOf(v, "blue", "red") ? CharacterTeam::Blue : CharacterTeam::Red; }},
        {"difficulty", "0 to 2 (default: 1)", [](Self s, Text v) { s.difficulty_ = Count(v, HardDifficulty); }},
        {"soldiers", "In the field, for each team (default: 16, or 8 in tdm)",
         [](Self s, Text v) { s.soldiers_ = Count(v); }},
        {"troops", "For each team (default: 1000, or 150 in tdm)", [](Self s, Text v) { s.troops_ = Count(v); }},
        {"tanks", "For each team (default: 2)", [](Self s, Text v) { s.tanks_ = Count(v); }},
        {"helis", "For each team (default: 2)", [](Self s, Text v) { s.helis_ = Count(v); }},
    };
    return options;
}

void BattleSetup::Set(std::string_view option, std::string_view value) {
    const auto known = std::ranges::find(Options(), option, &Option::name);
    if (known == Options().end()) throw Failure("{} is no option of a battle", option);
    known->set(*this, value);
}

GameBattleConfigData BattleSetup::Config() const {
    const bool isOccupation = mode_ == GameMode::OccupyMode;
    // Soldiers and troops that were not set get the mode's usual numbers only here, so it does not
    // matter whether the mode is given before or after them.
    const TeamRanges ranges = TeamRangesOf(mode_);
    return {.GameMode = mode_,
            .Difficulty = difficulty_,
            .PlayerChooseTeam = team_,
            .SoldierMaxTroops = troops_.value_or(ranges.troops.usual),
            .SoldierCountPerTeam = soldiers_.value_or(ranges.soldiers.usual),
            .TankMaxCount = tanks_,
            .HeliMaxCount = helis_,
            .HasVehicle = isOccupation && tanks_ + helis_ > 0};
}

void BattleSetup::Load(Driver& driver) const {
    // A battle resets the setup as it goes, and the menu as it opens, which is in the frame after its scene is made:
    // the last line may have left either for the next frame, as `until scene Menu` does. So the frames come first,
    // until one leaves the scene as it found it.
    if (const Ref<MatchController> former = MatchController::FindLive()) former->GetNode().Destroy();
    std::string scene;
    // Runs at least one frame. If that frame switches from a battle to the menu, the names differ
    // and another follows; the loop ends once a frame starts and finishes in the same scene.
    do {
        scene = Scenes().CurrentName();
        driver.RunFrame();
    } while (Scenes().CurrentName() != scene);
    // Has to come before FindMap, which searches the map table.
    ConfigMgr::Instance().LoadAllConfigs();
    UIMgr::Instance().InitTips();
    const MapCfg* map = FindMap(map_, mode_);
    // Replaces the whole config, so the map's id can be filled in only afterwards, and both must
    // be done before the scene loads.
    GameHelper::CurGameBattleConfigData = Config();
    if (map) GameHelper::CurGameBattleConfigData.MapId = map->ID;
    // A scene that is not in the table is loaded by the name as given, and the config's MapId
    // keeps its default.
    driver.LoadScene(map ? map->UName : map_);
}

}  // namespace Dunvark
