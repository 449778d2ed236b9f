/*
 * Copies the scene's settings to GameHelper, then opens the launcher's UI.
 */
#include "Game/GamePlay/Scene/Launcher.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

namespace Dunvark {

REGISTER_COMPONENT(Launcher);

void Launcher::DeclareFields(Fields& fields) {
    FIELD(ReleaseArea);
    FIELD(DefaultLanguage);
}

void Launcher::OnStart() {
    // Both settings are stored before the UI opens, so it can already read them.
    GameHelper::ReleaseArea = ReleaseArea;
    GameHelper::DefaultLanguage = DefaultLanguage;
    UIMgr::Instance().OpenUI("LauncherUI");
}

}  // namespace Dunvark
