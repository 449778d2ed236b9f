/*
 * Turns the taps and sliders of the battle setup into the one GameHelper::CurGameBattleConfigData,
 * which the handlers reach through Setup(). InitBattleConfigPanel connects the widgets and has to
 * run before the panel is used, since the sliders reach the setup only through those connections.
 * Choosing a mode rebuilds the map list, which chooses its first map and then fits the vehicle
 * rows and soldier sliders to the mode. OnToBattle only loads a scene, so the setup has to be
 * complete by then.
 */
#include <algorithm>

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/Toggle.h"
#include "Game/GamePlay/GameMode/DeployPlayerEquip.h"
#include "Game/GamePlay/Misc/BattleRanges.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/UICtl/MenuUI.h"

namespace Dunvark {
namespace {

GameBattleConfigData& Setup() { return GameHelper::CurGameBattleConfigData; }

// Runs the action only as the toggle goes on. If Easy goes off and Hard goes on, Difficulty ends
// as HardDifficulty whichever event comes first, because the off event does nothing.
void WhenChosen(Ref<Toggle> toggle, Owner owner, const std::function<void()>& action) {
    toggle->onChanged.Connect(owner, [action](bool on) {
        if (on) action();
    });
}

/// Keeps a label and one count of the setup at the slider's value, from now on.
void FollowSlider(Ref<Slider> slider, Ref<Text> label, int GameBattleConfigData::*count) {
    // The cast drops the fraction, so 7.9 stores 7, and the label is written from the stored count
    // so that the two cannot differ.
    const auto follow = [label, count](float value) {
        Setup().*count = static_cast<int>(value);
        label->text = std::to_string(Setup().*count);
    };
    slider->onChanged.Connect(*label, follow);
    follow(slider->GetValue());
}

void Offer(Slider& slider, CountRange range) {
    slider.SetRange(static_cast<float>(range.min), static_cast<float>(range.max));
    slider.SetValue(static_cast<float>(range.usual));
}

/// In the table's order; for a deathmatch by id, with the maps made for it first.
std::vector<MapCfg> MapsFor(GameMode mode) {
    // This is a copy, as the filter and the sort below must not change the shared table.
    std::vector<MapCfg> maps = ConfigMgr::Instance().MapCfgDic;
    std::erase_if(
        maps, [mode](const MapCfg& map) { return std::ranges::count(map.SupportModes, static_cast<int>(mode)) == 0; });
    if (mode == GameMode::TeamDeathMatchMode) {
        // False sorts before true, so maps 1 (both modes), 5 and 3 (deathmatch only) get the keys
        // (true, 1), (false, 5) and (false, 3) and come out as 3, 5, 1.
        std::ranges::sort(
            maps, {}, [](const MapCfg& map) { return std::pair(!MenuUI::MapSupportsOnlyTeamDeathMatch(map), map.ID); });
    }
    return maps;
}

}  // namespace

bool MenuUI::MapSupportsOnlyTeamDeathMatch(const MapCfg& map) {
    return map.SupportModes == std::vector{static_cast<int>(GameMode::TeamDeathMatchMode)};
}

void MenuUI::InitBattleConfigPanel() {
    Setup() = {};
    // The ranges come before FollowSlider, whose first copy then picks up the usual counts. The
    // soldier sliders get theirs in RefreshGameConfigUI, as those depend on the mode.
    Offer(*view_.slTankCount, TankRange);
    Offer(*view_.slHeliCount, HeliRange);
    FollowSlider(view_.slTankCount, view_.tmpTankCount, &GameBattleConfigData::TankMaxCount);
    FollowSlider(view_.slHeliCount, view_.tmpHeliCount, &GameBattleConfigData::HeliMaxCount);
    FollowSlider(view_.slTeamMaxSoldierCount, view_.tmpTeamMaxSoldierCount, &GameBattleConfigData::SoldierCountPerTeam);
    FollowSlider(view_.slTotalSoldierCount, view_.tmpTotalSoldierCount, &GameBattleConfigData::SoldierMaxTroops);

    WhenChosen(view_.tgOccupyMode, *this, [this] { OnSelectGameMode(GameMode::OccupyMode); });
    WhenChosen(view_.tgTDM, *this, [this] { OnSelectGameMode(GameMode::TeamDeathMatchMode); });
    WhenChosen(view_.tgCfg_BlueTeam, *this, [] { Setup().PlayerChooseTeam = CharacterTeam::Blue; });
    WhenChosen(view_.tgCfg_RedTeam, *this, [] { Setup().PlayerChooseTeam = CharacterTeam::Red; });
    WhenChosen(view_.tgCfg_Easy, *this, [] { Setup().Difficulty = EasyDifficulty; });
    WhenChosen(view_.tgCfg_Normal, *this, [] { Setup().Difficulty = NormalDifficulty; });
    WhenChosen(view_.tgCfg_Hard, *this, [] { Setup().Difficulty = HardDifficulty; });
    view_.tgCfg_HasVehicle->onChanged.Connect(*this, [this](bool on) { SetHasVehicle(on); });

    // These go on last, with their handlers connected, so that the defaults are written by the
    // same code as a tap.
    for (const Ref<Toggle> usual : {view_.tgOccupyMode, view_.tgCfg_BlueTeam, view_.tgCfg_Normal}) usual->SetOn(true);
}

// Hides the count rows but leaves the two counts in the setup, so a reader has to look at
// HasVehicle too.
void MenuUI::SetHasVehicle(bool hasVehicle) {
    Setup().HasVehicle = hasVehicle;
    ToolKit::SetActive(view_.rectCfgTankCount, hasVehicle);
    ToolKit::SetActive(view_.rectCfgHeliCount, hasVehicle);
}

void MenuUI::OnShowStartGameMainPanel() {
    ToolKit::Activate(view_.imgSelectModeAndMapBg);
    SetMainMenuUIState(false);
    // Silent, as the handler would build the map list that OnSelectGameMode builds below.
    view_.tgOccupyMode->SetOnSilently(true);
    // Drops the map of the last visit; if the mode has no map, the id stays 0.
    OnSelectMap(0);
    OnSelectGameMode(GameMode::OccupyMode);
}

void MenuUI::CloseStartGameMainPanel() {
    ToolKit::Deactivate(view_.imgSelectModeAndMapBg);
    SetMainMenuUIState(true);
}

void MenuUI::OnSelectMap(int mapId) { Setup().MapId = mapId; }

void MenuUI::OnSelectGameMode(GameMode mode) {
    Setup().GameMode = mode;
    SpawnAllMaps();
}

void MenuUI::SpawnAllMaps() {
    Node& list = view_.rectMapsContent->GetNode();
    // The old cells last until the frame ends, and must be neither drawn nor tapped meanwhile.
    for (int i = 0; i < list.ChildCount(); ++i) list.Child(i).SetActive(false);
    ToolKit::DestroyAllChildren(&list);

    Ref<Toggle> first;
    for (const MapCfg& map : MapsFor(Setup().GameMode)) {
        const Ref<Toggle> cell = AddMapCell(map);
        if (!first) first = cell;
    }
    // Choosing the cell stores its id through OnSelectMap, which must happen before
    // RefreshGameConfigUI looks that map up.
    if (first) first->SetOn(true);
    RefreshGameConfigUI();
}

Ref<Toggle> MenuUI::AddMapCell(const MapCfg& map) {
    const Ref<Node> cell = Instantiate(view_.tgMapCell->GetNode(), &view_.rectMapsContent->GetNode());
    cell->SetName("Map" + map.UName);
    FindAndSetText(cell, map.MapName, "Text");
    cell->Find("Background/Frame/MapIcon")->Get<Image>()->sprite =
        ResMgr::Instance().Load<Sprite>(ResMgr::GetMapIconPath(map.UName));
    cell->SetActive(true);
    const Ref<Toggle> toggle = cell->Get<Toggle>();
    // The id is copied, since map refers into the list from MapsFor, which is gone once
    // SpawnAllMaps has finished its loop.
    WhenChosen(toggle, *this, [this, id = map.ID] { OnSelectMap(id); });
    return toggle;
}

void MenuUI::RefreshGameConfigUI() {
    if (!ConfigMgr::Instance().GetMapCfg(Setup().MapId)) return;
    const bool isOccupation = Setup().GameMode == GameMode::OccupyMode;
    ToolKit::SetActive(view_.rectCfgHasViehicle, isOccupation);
    // Set silently and then applied by hand, so SetHasVehicle runs once even if the toggle already
    // had this value.
    view_.tgCfg_HasVehicle->SetOnSilently(isOccupation);
    SetHasVehicle(isOccupation);

    const TeamRanges ranges = TeamRangesOf(Setup().GameMode);
    Offer(*view_.slTeamMaxSoldierCount, ranges.soldiers);
    Offer(*view_.slTotalSoldierCount, ranges.troops);
}

void MenuUI::OnOpenWeaponSelectPanel() {
    // Shown first, because the search below, unlike the shop's, does not ask for hidden nodes.
    ShowWeaponSelectGroup(true);
    SetMainMenuUIState(false);
    // The shop and the bag may have changed what is owned and carried since the picker was last shown.
    DeployPlayerEquip& picker = *view_.rectWeaponAndVehicleSelectRoot->GetNode().GetInChildren<DeployPlayerEquip>();
    picker.SpawnWeaponCellsByType();
    picker.RefreshEquipedWeaponUI();
    picker.RefreshCurSelectWeaponCellMark();
}

// Goes back to the setup groups and does not bring back the main menu, which
// CloseStartGameMainPanel does.
void MenuUI::OnCloseWeaponSelectPanel() { ShowWeaponSelectGroup(false); }

void MenuUI::ShowWeaponSelectGroup(bool isShow) {
    ToolKit::SetActive(view_.rectWeaponAndVehicleSelectRoot, isShow);
    for (const Ref<Rect> group : {view_.rectToBattleBg, view_.rectModeMapDetailBg, view_.rectCardsBg}) {
        ToolKit::SetActive(group, !isShow);
    }
}

void MenuUI::OnToBattle() { Scenes().Load(Const::Scenes::Loading); }

}  // namespace Dunvark
