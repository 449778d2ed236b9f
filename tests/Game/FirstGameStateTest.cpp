/*
 * Dirties one example of each kind of process-wide state, restores it, and expects the values of a
 * fresh process. Between them the values cover managers that are remade, statics that are kept and
 * put back, and an event whose listeners are cleared.
 */
#include <gmock/gmock.h>

#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/SDK/MainStoreChannel.h"
#include "Game/Save/SaveHelper.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"
#include "Support/FirstState.h"

namespace Dunvark {
namespace {

using Maruvel::Dravik::Key_Bindings_CS;

// With no engine, as between two tests.
TEST(FirstGameStateTest, IsWhatANewProcessStartsWith) {
    // Left as a battle and the menu leave them.
    GameHelper::CurGameBattleConfigData.Reset();
    InputMgr::Instance().UseMobileJoyStick = true;
    LocalizeMgr::Instance().CurLanguageType = "English";
    // A null entry is enough, as the check is only that the map is empty again.
    AIMgr::Instance().AllAIDic[7] = nullptr;
    MainStoreChannel::hasCheckedCompliance = true;
    Key_Bindings_CS::IsFireButtonPressing = true;
    SaveHelper::OnSettingDataSaved.Connect(Owner::None(), [](const SettingSaveData&) {});

    FirstState::Restore();
    // Reset and process start give different settings, so this tells a true restore from a mere
    // call of Reset.
    EXPECT_EQ(GameHelper::GameDifficulty(), NormalDifficulty) << "not what GameBattleConfigData::Reset gives";
    EXPECT_EQ(GameHelper::PlayerChooseTeam(), CharacterTeam::Blue);
    EXPECT_FALSE(InputMgr::Instance().UseMobileJoyStick);
    EXPECT_EQ(LocalizeMgr::Instance().CurLanguageType, "");
    EXPECT_TRUE(AIMgr::Instance().AllAIDic.empty());
    EXPECT_FALSE(MainStoreChannel::hasCheckedCompliance);
    EXPECT_FALSE(Key_Bindings_CS::IsFireButtonPressing);
    EXPECT_FALSE(SaveHelper::OnSettingDataSaved.HasListeners());
}

}  // namespace
}  // namespace Dunvark
