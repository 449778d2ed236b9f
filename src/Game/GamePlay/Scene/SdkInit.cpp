/*
 * Publishes the chosen channel, then either attaches the store's component or goes straight to the
 * launcher. CurSdkChannel must be set before this node is created.
 */
#include "Game/GamePlay/Scene/SdkInit.h"

#include "Engine/Scene/SceneLoader.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Game/SDK/ADSdkMgr.h"
#include "Game/SDK/MainStoreChannel.h"

namespace Dunvark {

REGISTER_COMPONENT(SdkInit);

void SdkInit::OnCreate() {
    GameHelper::CurSdkChannel = CurSdkChannel;
    if (CurSdkChannel == SdkChannel::MainStore) {
        GetNode().GetOrAdd<MainStoreChannel>();
    } else {
        // Without the store there is nothing to log in to.
        ToolKit::Deactivate(GetNode().Find(LoginButtonPath));
        Scenes().Load(Const::Scenes::Launcher);
    }
    ADSdkMgr::Instance().AddRewardAdMono();
}

}  // namespace Dunvark
