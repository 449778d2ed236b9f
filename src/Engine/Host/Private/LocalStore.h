#pragma once

#include "Engine/Host/StoreService.h"
#include "Engine/Scheduling/Timer.h"

namespace Dunvark {

class Node;

/// Stands in for a store without any network. Its one account is remembered in the data folder.
class LocalStore final : public StoreService {
public:
    /// Logs what it was given, but no id or token.
    void Initialise(const Settings& settings) override;
    void GetCurrentAccount(Owner owner, AccountCallback callback) override;
    void LogIn(const std::vector<std::string>& scopes, Owner owner, AccountCallback callback) override;
    void LogOut() override;
    void SetComplianceCallback(Owner owner, ComplianceCallback callback) override;
    void StartCompliance(const std::string& userId) override;
    void ExitCompliance() override { check_.Cancel(); }
    void CheckForcedUpdate() override;

private:
    AccountResult CurrentAccount();
    void SetSignedIn(bool signedIn);

    bool initialised_ = false;
    /// Empty until read. Holds for this run even where it cannot be saved.
    std::optional<bool> signedIn_;
    Ref<Node> signInPanel_;
    Owner complianceOwner_ = NoOwner;
    ComplianceCallback complianceCallback_;
    TimerHandle check_;
};

}  // namespace Dunvark
