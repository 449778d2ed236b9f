/*
 * Turns a channel name into an SdkChannel and starts the game, with the log node created before
 * the first scene is requested.
 */
#include "Game/StartGame.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Application.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Scene/SdkInit.h"
#include "Game/MyFramework/Core/LogSaver.h"

namespace Dunvark {

std::optional<SdkChannel> ParseChannel(std::string_view name) {
    if (name == "none") return SdkChannel::None;
    if (name == "main") return SdkChannel::MainStore;
    if (name == "second") return SdkChannel::SecondStore;
    // The match is exact, so "Main" ends here too; an empty result stays distinct from the valid
    // "none".
    return std::nullopt;
}

void StartGame(SdkChannel channel) {
    // Not in the first scene, which every log-out enters again.
    Node& logNode = CurrentWorld().Create("LogSaver");
    logNode.SurviveSceneChanges();
    logNode.Add<LogSaver>();
    if (App().IsEditor()) Instantiate(*Assets().Require<Template>("UI/FpsCounter"))->SurviveSceneChanges();

    // Set before the load, so the scene finds the channel already chosen.
    SdkInit::CurSdkChannel = channel;
    Scenes().Load(Const::Scenes::SdkInit);
}

}  // namespace Dunvark
