#include "Harness/Range/RangeMaster.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Template.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/OtherBulletPoolMgr.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"

namespace Dunvark {

REGISTER_COMPONENT(RangeMaster);

void RangeMaster::DeclareFields(Fields& fields) { FIELD(team); }

void RangeMaster::OnCreate() {
    GameHelper::CurGameBattleConfigData.PlayerChooseTeam = team;
    ConfigMgr::Instance().LoadAllConfigs();
    UIMgr::Instance().InitTips();
    NormalBulletPoolMgr::Instance().InitPool();
    Sfx3DPoolMgr::Instance().InitPool();
    VfxPoolMgr::Instance().InitPool();
    OtherBulletPoolMgr::Instance().InitPool();
    SoundMgr::Instance().InitSoudMgrData();
    InputMgr::Instance().UseMobileJoyStick = true;
    UIMgr::Instance().OpenUI("InputControllerUI");
}

void RangeMaster::OnStart() {
    Instantiate(*Assets().Require<Template>("RuntimeLoad/Prefab/PlayerFpArm/PlayerFp"), GetNode().Position(),
                NoRotation);
}

void RangeMaster::OnDestroy() { GoPoolTool::ClearAllPools(); }

}  // namespace Dunvark
