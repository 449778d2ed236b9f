/*
 * Takes the player from the store's sign-in to the launcher scene. At the start it asks the store
 * for a current account: without one the login button appears, and with one the compliance check
 * runs. The check answers through ComplianceCallback, which opens the launcher or goes back to the
 * login button. hasCheckedCompliance is static, so a pass outlives this component and lets a later
 * visit skip the check.
 */
#include "Game/SDK/MainStoreChannel.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/ServiceSettings.h"
#include "Engine/Host/StoreService.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Widgets/Button.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Scene/SdkInit.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

// The codes that ComplianceCallback acts on; any other is only logged.
enum ComplianceCode {
    MayPlay = 500,
    LeftCheck = 1000,
    SwitchedAccount = 1001,
    Restricted = 1100,
    CheckFailed = 1200,
    GaveUp = 9002,
};

}  // namespace

REGISTER_COMPONENT(MainStoreChannel);

void MainStoreChannel::OnCreate() {
    storeLoginBtn = GetNode().Find(SdkInit::LoginButtonPath)->Get<Button>();
    // Hidden until the account query finds nobody signed in, so a player with an account never has
    // to press it.
    ToolKit::Deactivate(storeLoginBtn);
    ToolKit::AddListener(storeLoginBtn, *this, [this] { LogIn(); });
}

void MainStoreChannel::OnStart() {
    const ServiceSettings settings = ServiceSettings::Read();
    Store().Initialise({.clientId = settings.storeClientId,
                        .clientToken = settings.storeClientToken,
                        .logging = false,
                        .region = "CN",
                        .language = "zh-Hans",
                        .showAccountSwitch = true,
                        .useAgeRange = false});
    // Registered before the account query, whose answer may start the check that reports here.
    Store().SetComplianceCallback(*this, [this](int code, const std::string&) { ComplianceCallback(code); });
    Store().GetCurrentAccount(*this, [this](const StoreService::AccountResult& result) {
        if (!result.failure.empty()) Log::Info("本地无有效用户信息：{}", result.failure);
        if (!result.account) {
            ToolKit::Activate(storeLoginBtn);
        } else if (hasCheckedCompliance) {
            // Passed in this run already: waiting here would leave the player on a screen with nothing to press.
            Scenes().Load(Const::Scenes::Launcher);
        } else {
            CheckCompliance();
        }
    });
}

void MainStoreChannel::LogIn() {
    Store().LogIn({"public_profile"}, *this, [this](const StoreService::AccountResult& result) {
        if (result.account) return CheckCompliance();
        Log::Info("用户登录取消或错误：{}", result.failure);
        ToolKit::Activate(storeLoginBtn);
    });
}

void MainStoreChannel::LogOut() {
    Store().LogOut();
    ToolKit::Activate(storeLoginBtn);
}

// Both the start and a finished login come here. The account is read afresh, as the check needs
// its unionId; if it has gone by now, the player is back at the login button.
void MainStoreChannel::CheckCompliance() {
    Store().GetCurrentAccount(*this, [this](const StoreService::AccountResult& result) {
        if (!result.failure.empty()) Log::Warning("获取用户信息出现异常：{}", result.failure);
        if (!result.account) return LogOut();
        // An earlier pass does not count for this check; only MayPlay sets the flag again.
        hasCheckedCompliance = false;
        Store().StartCompliance(result.account->unionId);
    });
}

void MainStoreChannel::ExitCompliance() { Store().ExitCompliance(); }

void MainStoreChannel::ComplianceCallback(int code) {
    switch (code) {
        case MayPlay:
            hasCheckedCompliance = true;
            Scenes().Load(Const::Scenes::Launcher);
            break;
        case LeftCheck:
        case SwitchedAccount:
        // All three end the store session, so the next attempt begins with a new login.
        case GaveUp: LogOut(); break;
        case Restricted:
        case CheckFailed: break;  // the store tells the player
        default: Log::Info("其他可选回调");
    }
}

}  // namespace Dunvark
