/*
 * A component with two settings, which OnStart hands to the rest of the game.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/LanguageType.h"
#include "Game/GamePlay/Misc/ReleaseArea.h"

namespace Dunvark {

/// The launcher scene's script.
class Launcher final : public Component {
public:
    // The member hides the type of the same name, hence the qualified type.
    Dunvark::ReleaseArea ReleaseArea = ReleaseArea::China;
    LanguageType DefaultLanguage = LanguageType::None;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
};

}  // namespace Dunvark
