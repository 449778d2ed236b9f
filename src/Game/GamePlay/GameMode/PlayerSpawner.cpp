/*
 * Swaps the player's soldier for a new one when the battle starts and whenever the relive event
 * names a deploy point. The old soldier goes first, so that there are never two, and the new one
 * is set on the navigation mesh near the spawn position that the match controller gives.
 */
#include "Game/GamePlay/GameMode/PlayerSpawner.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

void RemovePlayers() {
    for (const Ref<Node>& player : CurrentWorld().FindAllWithTag(Const::Tags::Player)) player->Destroy();
    if (GameHelper::PlayerGoRef) GameHelper::PlayerGoRef->Destroy();
    GameHelper::PlayerGoRef = nullptr;
}

}  // namespace

REGISTER_COMPONENT(PlayerSpawner);

void PlayerSpawner::OnStart() {
    controller_ = MatchController::FindLive();
    // Without a controller no listener is added, so SpawnPlayer can use controller_ unchecked.
    if (!controller_) return;
    listeners_.Add(EventCode::OnPlayerRelive, this, &PlayerSpawner::OnPlayerRelive);
    FirstSpawnPlayer();
}

void PlayerSpawner::FirstSpawnPlayer() { SpawnPlayer(controller_->CurPlayerDeployPoint()); }

void PlayerSpawner::SpawnPlayer(OccupyPointID occupyPointID) {
    RemovePlayers();
    // In occupation mode, None leaves the player without a soldier and EvrCam untouched. Other
    // modes spawn him regardless of the point.
    if (occupyPointID == OccupyPointID::None && GameHelper::GameMode() == GameMode::OccupyMode) return;
    const AssetRef<Template> soldier = Assets().Require<Template>(ResMgr::GetPlayerFpArmPrefabPath("PlayerFp"));
    Vec3 position{0};
    MatchController::TryGetValidNavMeshPos(controller_->GetPlayerSpawnPos(occupyPointID),
                                           position);  // out of obstacles
    Instantiate(*soldier, position, NoRotation);
    ToolKit::Deactivate(controller_->EvrCam);
}

}  // namespace Dunvark
