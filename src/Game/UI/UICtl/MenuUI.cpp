/*
 * Sets up the main menu and the jobs that go with it. OnOpen binds the widgets, restores the clock
 * and music, puts the panels in their closed state and wires the buttons. It then runs the store
 * check and the second store's set-up, and reports any level or star gained in the last battle.
 * Buttons lead to other screens through UIMgr or to handlers of this class.
 */
#include "Game/UI/UICtl/MenuUI.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Device.h"
#include "Engine/Host/SecondStoreCompliance.h"
#include "Engine/Host/StoreService.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/UI/Other/BattleResultReturnState.h"

namespace Dunvark {

REGISTER_COMPONENT(MenuUI);

void MenuUI::OnOpen(const std::any&) {
    // Everything below reaches its widgets through view_, so the binding has to come first.
    view_.Bind(GetNode());
    // Returns the clock to normal speed, whatever scale was set before the menu opened.
    Time().SetScale(1);
    SoundMgr::Instance().PlayBgm("Bgm", true, true, true);

    ToolKit::Deactivate(view_.imgSelectModeAndMapBg);
    ToolKit::Deactivate(view_.imgShopBg);
    ToolKit::Deactivate(view_.rectWeaponAndVehicleSelectRoot);
    SetMainMenuUIState(true);
    InitBattleConfigPanel();
    InitShopPanelBtnEvent();
    AddExtraAddCardTgEvent();
    AddExtraAddCardRefreshEvent();
    RefreshExtraAddCardUI();
    RefreshStaterBoxUI();
    AddButtonListeners();

    CheckStoreUpdate();
    InitSDK();
    ShowPendingProgress();
}

void MenuUI::OnDestroy() {
    // Without this, events could still call a menu that has been destroyed.
    listeners_.RemoveAll();
    SoundMgr::Instance().StopBgm(false);
}

void MenuUI::AddButtonListeners() {
    // Two fingers may lift in one frame, and the first may have taken the second's button off the screen.
    const auto listen = [this](Ref<Button> button, const std::function<void()>& action) {
        // The inner lambda copies action. The parameter is a reference to a temporary that is gone
        // once listen returns, long before a click.
        ToolKit::AddListener(button, *this, [button, action] {
            if (button->GetNode().IsActive()) action();
        });
    };
    listen(view_.btnStart, [this] { OnShowStartGameMainPanel(); });
    listen(view_.btnSetting, [] { UIMgr::Instance().OpenUI("SettingUI"); });
    listen(view_.btnCloseModeBg, [this] { CloseStartGameMainPanel(); });
    listen(view_.btnWeaponSelect, [this] { OnOpenWeaponSelectPanel(); });
    listen(view_.btnCloseWeaponSelectRoot, [this] { OnCloseWeaponSelectPanel(); });
    listen(view_.btnToBattle, [this] { OnToBattle(); });
    listen(view_.btnShop, [this] { OnClickShop(); });
    listen(view_.btnCloseShopPanel, [this] { CloseShopPanel(); });
    listen(view_.btnBag, [this] { OnClickBag(); });
    listen(view_.btnCurrencyMarket, [this] { OnClickCurrencyMarket(); });
    listen(view_.btnLevelRewards, [] {
        SoundMgr::Instance().PlaySfx("Alert");
        UIMgr::Instance().Toast("升级奖励开发中，敬请期待");
    });
}

void MenuUI::SetMainMenuUIState(bool isShow) {
    for (const Ref<Rect> group :
         {view_.rectHeadInfo, view_.rectBottomRight, view_.rectBottomLeft, view_.rectTopRightTop}) {
        ToolKit::SetActive(group, isShow);
    }
}

void MenuUI::OnClickBag() { UIMgr::Instance().OpenUI("BagUI"); }

void MenuUI::OnClickCurrencyMarket() { UIMgr::Instance().OpenUI("CurrencyMarketUI"); }

void MenuUI::CheckStoreUpdate() {
    // The flag lives in GameHelper and not in this object, so opening the menu again does not
    // repeat the check.
    if (GameHelper::CurSdkChannel != SdkChannel::MainStore || GameHelper::HasCheckStoreUpdate) return;
    // Being offline returns before the flag is set, so the next opening of the menu tries again.
    if (!IsNetworkReachable()) return;
    try {
        Store().CheckForcedUpdate();
    } catch (const std::exception& error) {
        Log::Error("商店检测更新出错 {}", error.what());
    }
    // Reached after an exception too: a check that failed is logged and then counts as done.
    GameHelper::HasCheckStoreUpdate = true;
}

void MenuUI::InitSDK() {
    if (GameHelper::CurSdkChannel != SdkChannel::SecondStore || hasInitSecondStoreSdk) return;
    try {
        GetNode().Add<SecondStoreCompliance>();
    } catch (const std::exception& error) {
        Log::Error("第二商店sdk初始化出错 {}", error.what());
    }
    // A failed set-up also sets the flag, so it is not tried again while the flag stands.
    hasInitSecondStoreSdk = true;
}

void MenuUI::ShowPendingProgress() {
    BattleResultReturnProgress rise;
    // On false there is nothing to report and rise is not read.
    if (!BattleResultReturnState::TryConsumePendingProgress(rise)) return;
    if (rise.Kind == BattleResultReturnProgressKind::StarIncrease) {
        OnStarUpAfterBattleResult(rise.OldStars, rise.NewStars);
    } else {
        // Any kind other than a star increase is reported as a level gain.
        OnLevelUpAfterBattleResult(rise.OldLevel, rise.NewLevel);
    }
}

void MenuUI::OnLevelUpAfterBattleResult(int previousLevel, int newLevel) {
    ShowLevelUpPanel(previousLevel, newLevel, false);
}

void MenuUI::OnStarUpAfterBattleResult(int previousStarCount, int newStarCount) {
    ShowLevelUpPanel(previousStarCount, newStarCount, true);
}

void MenuUI::ShowLevelUpPanel(int previousLevel, int newLevel, bool isStarType) {
    // The message names the gain and not the new value: going from 3 to 5 reports 2. No change or
    // a drop gives neither message nor sound.
    const int gain = newLevel - previousLevel;
    if (gain < 1) return;
    UIMgr::Instance().Toast(isStarType ? fmt::format("星级提升： {}星", gain) : fmt::format("等级提升： {}级", gain));
    SoundMgr::Instance().PlaySfx("levelup");
}

}  // namespace Dunvark
