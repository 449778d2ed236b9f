/*
 * Does the start-up work in one go inside OnOpen and only then starts the progress count, so the
 * percentage follows the clock and not the loading. The order matters: the tables are loaded
 * before PreloadRes walks the shop table, and the settings are completed and brought into range
 * before language and display use them. The save is written only when something in it had to
 * change.
 */
#include "Game/UI/UICtl/LauncherUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/Template.h"
#include "Engine/Scheduling/Tween.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/DisplaySettings.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/BindTool.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr float CountSeconds = 1.5f;
constexpr const char* StartingWeapons[] = {"M4", "MK14", "M590", "SAF", "Glock", "EGLM", "AmmoBox", "HpBox"};

void GrantStartingWeapons() {
    // Changes are made to a local copy and reach the save only through SavePlayerData.
    PlayerSaveData player = SaveHelper::GetPlayerSaveData();
    bool changed = false;
    for (const char* weapon : StartingWeapons) {
        // Weapons already owned are skipped, so running this at every launch adds no duplicates.
        if (std::ranges::count(player.UnlockedWeaponList, weapon) > 0) continue;
        player.UnlockedWeaponList.emplace_back(weapon);
        changed = true;
    }
    // Defaults are given only when no slot has an entry at all; a save with even one entry keeps
    // its choices.
    if (player.EquipedWeaponDic.empty()) {
        using enum WeaponIndexType;
        for (const WeaponIndexType slot : {MainWeapon, AssistWeapon, ExplosiveWeapon, SpecialWeapon}) {
            player.EquipedWeaponDic[slot] = SaveHelper::GetDefaultWeaponName(slot);
        }
        changed = true;
    }
    if (changed) SaveHelper::SavePlayerData(player, true);
}

/// True when the value had to move.
template <class T>
bool BringIntoRange(T& value, T min, T max) {
    // With a range of 1 to 3, a 5 becomes 3 and the result is true, while a 2 stays and the result
    // is false. The minimum must not exceed the maximum, as std::clamp requires.
    const T before = value;
    value = std::clamp(value, min, max);
    return value != before;
}

/// Gives the settings a language and ranges that the engine can apply, and saves them if that changed anything.
SettingSaveData SettleSettings() {
    using namespace DisplaySettings;
    SettingSaveData settings = SaveHelper::GetSettingSaveData();
    bool changed = settings.LanguageType.empty();
    if (changed) {
        const LanguageType preferred = GameHelper::DefaultLanguage;
        settings.LanguageType = EnumName(preferred == LanguageType::None ? LanguageType::SimpleChinese : preferred);
    }
    // The compound assignment always makes the call. A short-circuiting || would skip the
    // remaining ranges as soon as one change was found.
    changed |= BringIntoRange(settings.QualityIdx, MinQuality, MaxQuality);
    changed |= BringIntoRange(settings.MaxFps, MinFps, MaxFps);
    changed |= BringIntoRange(settings.RenderScale, MinRenderScale, MaxRenderScale);
    if (changed) SaveHelper::SaveSettingData(settings, false);
    return settings;
}

}  // namespace

REGISTER_COMPONENT(LauncherUI);

void LauncherUI::DeclareFields(Fields& fields) { fields("bar", bar_); }

void LauncherUI::OnOpen(const std::any&) {
    // Binding comes first because ShowProgress writes to the bound text.
    GetBindComponents(GetNode());
    InitData();
    PreloadRes();
    TweenProgress(*this, CountSeconds, [this](float share) { ShowProgress(share); }).OnComplete([] {
        Scenes().Load(Const::Scenes::Menu);
    });
}

void LauncherUI::GetBindComponents(const Node& root) { BindTool::Bind(root, tmpProgress); }

void LauncherUI::InitData() {
    ConfigMgr::Instance().LoadAllConfigs();
    GrantStartingWeapons();
    const SettingSaveData settings = SettleSettings();
    LocalizeMgr::Instance().CurLanguageType = settings.LanguageType;
    UIMgr::Instance().InitTips();
    DisplaySettings::Apply(settings);
    SoundMgr::Instance().InitSoudMgrData();
}

void LauncherUI::PreloadRes() {
    ResMgr& resources = ResMgr::Instance();
    // The loaded templates are not kept here, so any gain later rests on ResMgr holding on to
    // them.
    for (const std::string& screen : preloadResName) resources.Load<Template>(ResMgr::GetUIPrefabPath(screen));
    for (const ShopCfg& item : ConfigMgr::Instance().ShopCfgDic) {
        if (item.ShopType == ShopCfg::Weapon) resources.Load<Template>(ResMgr::GetWeaponModelPrefabPath(item.UName));
    }
}

void LauncherUI::ShowProgress(float share) {
    // The cast cuts off the fraction: a share of 0.999 shows 99%, and 100% appears only at the
    // full share. The bar takes the share uncut.
    progress = static_cast<int>(share * 100);
    SetText(tmpProgress, fmt::format("{}%", progress));
    bar_->SetFillAmount(share);
}

}  // namespace Dunvark
