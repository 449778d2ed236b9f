#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Dunvark {

class Button;

/// Signs the player in with the main store, and lets him on to the launcher once its play-time check allows.
class MainStoreChannel final : public Component {
public:
    static inline bool hasCheckedCompliance = false;

    void OnCreate() override;
    void OnStart() override;

    void ExitCompliance();

private:
    void LogIn();
    /// Shows the login button again.
    void LogOut();
    void CheckCompliance();
    void ComplianceCallback(int code);

    Ref<Button> storeLoginBtn;
};

}  // namespace Dunvark
