/*
 * Sets up a test scene in two steps: OnCreate prepares the team, tables and interface around the
 * base controller's own set-up, and OnStart brings in the player.
 */
#include "Harness/Range/RangeMaster.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Template.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

namespace Dunvark {

REGISTER_COMPONENT(RangeMaster);

void RangeMaster::DeclareFields(Fields& fields) { FIELD(team); }

void RangeMaster::OnCreate() {
    // Set ahead of the base class's OnCreate, so the choice is in place when that runs.
    GameHelper::CurGameBattleConfigData.PlayerChooseTeam = team;
    ConfigMgr::Instance().LoadAllConfigs();
    UIMgr::Instance().InitTips();
    GameModeController::OnCreate();
    UIMgr::Instance().OpenUI("InputControllerUI");
}

// The node gives only the position; its rotation is not passed on.
void RangeMaster::OnStart() {
    Instantiate(*Assets().Require<Template>("RuntimeLoad/Prefab/PlayerFpArm/PlayerFp"), GetNode().Position(),
                NoRotation);
}

}  // namespace Dunvark
