/*
 * Runs the loading screen as one routine: find the chosen map, show its picture, name and mode,
 * load its scene in the background and let it take over. The number on screen follows the real
 * progress and does not pass it, so the switch waits for both. A missing map or a failed load ends
 * the routine with a message and a return to the menu.
 */
#include "Game/UI/UICtl/LoadingUI.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {
namespace {

constexpr int FullPercentage = 100;

const MapCfg* ChosenMap() { return ConfigMgr::Instance().GetMapCfg(GameHelper::MapId()); }

int TargetPercentage(const SceneLoad& load) {
    // A ready load counts as 100 even if its raw progress is lower, or the loop that waits for 100
    // would not end. Before that, 0.5 gives 50.
    if (load.Progress() >= SceneLoad::ReadyProgress) return FullPercentage;
    return static_cast<int>(load.Progress() * FullPercentage);
}

void ReturnToMenu(std::string_view reason) {
    UIMgr::Instance().Toast(reason);
    Scenes().Load(Const::Scenes::Menu);
}

}  // namespace

REGISTER_COMPONENT(LoadingUI);

void LoadingUI::DeclareFields(Fields& fields) {
    fields("bar", bar_);
    fields("mapPicture", mapPicture_);
    fields("mapName", mapName_);
    fields("occupationBrief", occupationBrief_);
    fields("deathmatchBrief", deathmatchBrief_);
}

void LoadingUI::OnStart() {
    BindTool::Bind(GetNode(), tmpLoading);
    StartRoutine(*this, LoadSceneAsync());
}

std::string LoadingUI::GetSceneUName() {
    const MapCfg* map = ChosenMap();
    return map ? map->UName : "";
}

void LoadingUI::SetLoadingPercentage(float num) {
    SetText(tmpLoading, fmt::format("{}%", num));
    bar_->SetFillAmount(num / FullPercentage);
}

Routine LoadingUI::LoadSceneAsync() {
    const std::string scene = GetSceneUName();
    if (scene.empty()) {
        Log::Error("地图配置不存在: {}", GameHelper::MapId());
        ReturnToMenu("地图配置不存在");
        co_return;
    }
    // ShowBattle dereferences the map entry, so it must come after the check for a missing map.
    ShowBattle();
    const std::shared_ptr<SceneLoad> load = Scenes().LoadInBackground(scene);
    // One step a frame means at least 100 frames, even when the scene is ready at once.
    for (int displayed = 0; displayed < FullPercentage;) {
        if (load->HasFailed()) {
            ReturnToMenu("地图加载失败");
            co_return;
        }
        if (displayed < TargetPercentage(*load)) SetLoadingPercentage(static_cast<float>(++displayed));
        co_yield Wait::EndOfFrame();
    }
    // Only now may the new scene replace this one, with 100% already shown.
    load->AllowActivation();
}

void LoadingUI::ShowBattle() {
    const MapCfg& map = *ChosenMap();
    mapPicture_->sprite = ResMgr::Instance().Load<Sprite>(ResMgr::GetMapIconPath(map.UName));
    SetText(mapName_, map.MapName);
    occupationBrief_->SetActive(GameHelper::GameMode() == GameMode::OccupyMode);
    deathmatchBrief_->SetActive(GameHelper::GameMode() == GameMode::TeamDeathMatchMode);
}

}  // namespace Dunvark
