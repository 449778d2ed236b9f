#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Scheduling/Owner.h"

namespace Dunvark {

/// A game store's accounts, play-time compliance and updates. Answers come in a later frame, on the main thread, and
/// only while their owner lives.
class StoreService {
public:
    struct Account {
        std::string unionId;
    };

    struct AccountResult {
        std::optional<Account> account{};
        std::string failure{};  ///< empty unless the call failed or was cancelled
    };

    /// What the store is set up with.
    struct Settings {
        std::string clientId;
        std::string clientToken;         ///< a secret
        bool logging = false;            ///< the store's own log
        std::string region;              ///< where the accounts are kept, as the store names it
        std::string language;            ///< of the store's screens
        bool showAccountSwitch = false;  ///< whether the play-time check offers another account
        bool useAgeRange = false;        ///< whether the play-time check asks for the player's age
    };

    using AccountCallback = std::function<void(const AccountResult&)>;
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    virtual ~StoreService() = default;

    virtual void Initialise(const Settings& settings) = 0;
    /// The account that the device remembers, if any.
    virtual void GetCurrentAccount(Owner owner, AccountCallback callback) = 0;
    virtual void LogIn(const std::vector<std::string>& scopes, Owner owner, AccountCallback callback) = 0;
    /// Needs no initialisation.
    virtual void LogOut() = 0;

    /// Replaces the earlier one.
    virtual void SetComplianceCallback(Owner owner, ComplianceCallback callback) = 0;
    virtual void StartCompliance(const std::string& userId) = 0;
    virtual void ExitCompliance() = 0;

    /// The store itself deals with a version that is too old.
    virtual void CheckForcedUpdate() = 0;
};

/// The running engine's store.
StoreService& Store();

}  // namespace Dunvark
