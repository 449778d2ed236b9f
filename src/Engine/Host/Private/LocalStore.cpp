/*
 * Plays a game store with one local account, whose signed-in flag is kept in memory and in a save
 * file. Account calls answer through a zero-length timer on the caller's owner, so that a callback
 * does not run inside the call that asked. Signing in goes through a panel with a confirm button
 * and two ways to cancel. The play-time check is a single timer that reports the code from the
 * service settings.
 */
#include "Engine/Host/Private/LocalStore.h"

#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Private/HostPanels.h"
#include "Engine/Host/ServiceSettings.h"

namespace Dunvark {
namespace {

constexpr std::string_view AccountFile = "LocalStore.json";
constexpr std::string_view AccountKey = "Account";
constexpr float ComplianceSeconds = 0.3f;

struct SavedAccount {
    bool signedIn = false;

    void DeclareFields(Fields& fields) { FIELD(signedIn); }
};

// The callback and its result are bound together, so the result lives until the timer hands it
// over.
void AnswerLater(Owner owner, const StoreService::AccountCallback& callback, StoreService::AccountResult result) {
    After(owner, 0, std::bind_front(callback, std::move(result)), TimeBase::Real);
}

}  // namespace

void LocalStore::Initialise(const Settings& settings) {
    initialised_ = !settings.clientId.empty() && !settings.clientToken.empty();
    Log::Info(
        "local store set up, without a network: client id {}, token {}, logging {}, region {}, language {}, "
        "account switch {}, age range {}",
        settings.clientId.empty() ? "missing" : "given", settings.clientToken.empty() ? "missing" : "given",
        settings.logging ? "on" : "off", settings.region, settings.language,
        settings.showAccountSwitch ? "shown" : "hidden", settings.useAgeRange ? "used" : "not used");
}

StoreService::AccountResult LocalStore::CurrentAccount() {
    try {
        // Read from the file once. If that throws, `signedIn_` stays empty and the next call tries
        // again; a file without the entry counts as signed out.
        if (!signedIn_)
            signedIn_ = Saves().Load<SavedAccount>(AccountFile, AccountKey).value_or(SavedAccount()).signedIn;
    } catch (const std::exception& failure) {
        return {.failure = failure.what()};
    }
    return *signedIn_ ? AccountResult{.account = Account{"local-player"}} : AccountResult{};
}

void LocalStore::SetSignedIn(bool signedIn) {
    signedIn_ = signedIn;
    try {
        Saves().Save(AccountFile, AccountKey, SavedAccount{signedIn});
    } catch (const std::exception& failure) {
        Log::Error("cannot remember the store account: {}", failure.what());
    }
}

void LocalStore::GetCurrentAccount(Owner owner, AccountCallback callback) {
    AnswerLater(owner, callback, CurrentAccount());
}

void LocalStore::LogIn(const std::vector<std::string>& /*scopes*/, Owner owner, AccountCallback callback) {
    if (!initialised_) return AnswerLater(owner, callback, {.failure = "the store has no client id or token"});
    // `signInPanel_` is not reset by hand: the reference has to turn empty with the destroyed
    // panel before another sign-in can start.
    if (signInPanel_) return AnswerLater(owner, callback, {.failure = "another sign-in is under way"});

    signInPanel_ = &OpenHostPanel("StoreSignIn");
    // The flag is set before the account is asked for, so the answer holds the account even if
    // saving failed.
    CloseHostPanelOnTap(*signInPanel_, "btnSignInConfirm", [this, owner, callback] {
        SetSignedIn(true);
        GetCurrentAccount(owner, callback);
    });
    for (const char* button : {"btnSignInCancel", "Close"}) {
        // Cancelling leaves the flag alone, so an account that was signed in before stays so.
        CloseHostPanelOnTap(*signInPanel_, button, [=] { AnswerLater(owner, callback, {.failure = "cancelled"}); });
    }
}

void LocalStore::LogOut() { SetSignedIn(false); }

void LocalStore::SetComplianceCallback(Owner owner, ComplianceCallback callback) {
    complianceOwner_ = owner;
    complianceCallback_ = std::move(callback);
}

void LocalStore::StartCompliance(const std::string& /*userId*/) {
    // A check still pending is dropped, so two calls in quick succession give one answer.
    ExitCompliance();
    const auto answer = [this] {
        // Read afresh for each check, so an edited `services.json` counts from the next one.
        const int code = ServiceSettings::Read().complianceCode;
        const std::string message = fmt::format("本地模拟防沉迷检查（未联网）：代码 {}", code);
        ShowHostNotice(message);
        // The notice appears even when no callback has been set.
        if (complianceCallback_) complianceCallback_(code, message);
    };
    check_ = After(complianceOwner_, ComplianceSeconds, answer, TimeBase::Real);
}

void LocalStore::CheckForcedUpdate() { ShowHostNotice("本地模拟更新检查（未联网）：无需更新"); }

}  // namespace Dunvark
