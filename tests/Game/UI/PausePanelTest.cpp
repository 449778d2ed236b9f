/*
 * Checks pausing in a running battle: freezing time, freeing the mouse, stepping back with Escape,
 * and the confirmed actions for redeploying, quitting and destroying vehicles. Each test starts a
 * battle, works the panel by taps or keys, and reads the time scale to tell whether the game is
 * paused. A recording component takes the place of a tank so that the destroy events can be
 * observed.
 */
#include "Engine/Input/InputState.h"
#include "Game/GamePlay/BattleWidgetsTest.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {
namespace {

// Acts as a vehicle that only notes which destroy events reach it and never goes away, so both
// kinds can be sent to the same object.
class StuckTank : public Component, public IDriveVehicle {
public:
    std::string heard;

    void OnCreate() override {
        VehicleGo = &GetNode();
        listeners_.Add(EventCode::OnPlayerDestroyTank, this, &StuckTank::OnTank);
        listeners_.Add(EventCode::OnPlayerDestroyHeli, this, &StuckTank::OnHelicopter);
    }
    // The listeners are bound to this object, so they have to go with it; an event sent later
    // would otherwise call into a destroyed component.
    void OnDestroy() override { listeners_.RemoveAll(); }

private:
    void OnTank() { heard += "tank "; }
    void OnHelicopter() { heard += "helicopter "; }

    EventListeners listeners_;
};
REGISTER_COMPONENT(StuckTank);

class PausePanelTest : public BattleWidgetsTest {
protected:
    void PressEscape() { Play("key Escape down\nkey Escape up\nwait 0.1"); }
};

TEST_F(PausePanelTest, EscapeFreezesTheBattleFreesTheMouseAndStepsBackOut) {
    Start("tdm");
    // Marks the grenade count before pausing. The last line of the test compares with it, so a G
    // press during the pause must not lead to a throw even after time runs again.
    Play("wait 1\nmouse 1 0\nmark player.grenades");
    ASSERT_TRUE(Input().IsMouseCaptured());
    PressEscape();
    EXPECT_FALSE(Input().IsMouseCaptured());
    Play("expect hidden btnDestroyTank\nexpect hidden btnDestroyHeli\nkey G down\nkey G up");
    // With an inner window open, Escape closes just that window and time stays frozen. The next
    // Escape, after the loop, is the one that resumes.
    for (const char* button : {"btnBackMenu", "btnSensitivitySetting"}) {
        driver.Tap(button);
        PressEscape();
        Play("expect hidden rectConfirmBg\nexpect hidden rectSensitivityBg\nexpect state timeScale < 0.01");
    }
    PressEscape();
    Play("expect hidden btnResume\nexpect state timeScale == 1\nwait 2\nexpect change player.grenades == 0");
}

TEST_F(PausePanelTest, RedeploysAndThenQuitsUnpaidFromTheDeployScreen) {
    Start("tdm");
    // The second pause happens on the deploy screen, where the player has no soldier in the field.
    // Both confirmed actions must set time back to 1, and quitting must leave the experience at 0.
    Play(R"(tap btnPause
            tap btnSelfKill
            expect text tmpConfirmContent 确定重新部署吗？
            tap btnOkConfirm
            expect state timeScale == 1
            until shown StartDeployBtn 5
            tap btnPause
            tap btnBackMenu
            tap btnOkConfirm
            until scene Menu 1
            expect state timeScale == 1
            expect state save.PlayerExp == 0)");
}

TEST_F(PausePanelTest, ADriverCannotRedeployButCanDestroyHisVehicle) {
    Start("occupy", "tanks=1 helis=0");
    // In so small an arena, their wrecks would kill the player.
    for (const char* name : {"TankPlayer", "HelicopterPlayer"}) {
        if (const Ref<Node> vehicle = world.Find(name)) vehicle->Destroy();
    }
    const Ref<StuckTank> tank = world.Create("Tank").Add<StuckTank>();
    Play("tap btnPause");
    // Assigned with the panel already open, so the refusal shows that driving is checked at the
    // tap and not when the panel opens.
    GameHelper::CurPlayerDrivingVehicle = tank.As<IDriveVehicle>();
    Play("tap btnSelfKill\nexpect toast 请先退出载具\nexpect hidden btnOkConfirm\nexpect state timeScale < 0.01");
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    // The helicopter order is cancelled first. Had it gone out anyway, the record would begin with
    // "helicopter" instead of "tank".
    Play("tap btnDestroyHeli\ntap btnCancelConfirm\ntap btnDestroyTank\ntap btnOkConfirm");
    Play("tap btnPause\ntap btnDestroyHeli\ntap btnOkConfirm\nexpect state timeScale == 1");
    EXPECT_EQ(tank->heard, "tank helicopter ");
}

TEST_F(PausePanelTest, TheGuideCannotBePaused) {
    Play("battle occupy Arena soldiers=0");
    // The guide has already slowed time, so the time scale alone would not tell a pause apart; the
    // hidden resume button does.
    PressEscape();
    Play("expect hidden btnResume\nexpect shown CloseBtn\nexpect state timeScale < 0.01");
}

}  // namespace
}  // namespace Dunvark
