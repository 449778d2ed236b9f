#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Vehicle/TankController.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"
#include "Game/GameTest.h"
#include "Game/TankPhysics/Key_Bindings_CS.h"

namespace Dunvark {
namespace {

class TankControllerTest : public GameTest {
protected:
    void SetUp() override {
        Play("battle occupy CityCBD soldiers=0 tanks=1 helis=0\ntap CloseBtn\nwait 2\ngoto TankPlayer\nwait 0.3");
        Play("tap btnDriveVehicle\nwait 0.3");
        tank = GameHelper::CurPlayerDrivingVehicle.As<TankController>();
        ASSERT_TRUE(tank);
    }

    Ref<TankController> tank;
};

TEST_F(TankControllerTest, TheTurretFollowsTheCameraAndOnlyTheCannonsPitchIsLimited) {
    tank->viecleTpsCamFollow->rotate = {180, -25};
    RunSeconds(1.5f);
    EXPECT_NEAR(tank->TurretHorRot->Euler().y, 90, 1);
    EXPECT_NEAR(tank->TurretVertRot->LocalEuler().x, 5, 0.1f);
    EXPECT_GT(tank->MachineGunTurretVertRot->LocalEuler().x, 15);
}

TEST_F(TankControllerTest, OnlyEnemyBlastsHurtItAndItSmokesWhenLow) {
    const CharacterTeam enemy = GameHelper::PlayerRivalTeam();
    tank->BeHit(200, 1, enemy, DamageType::Gun);
    tank->BeHit(200, 1, enemy, DamageType::Collide);
    tank->BeHit(200, 1, tank->Team, DamageType::Explosive);
    EXPECT_EQ(tank->CurHp(), 900);

    tank->BeHit(630, 1, enemy, DamageType::Explosive);
    EXPECT_TRUE(tank->LowHpFireAndSmokeVfx->IsRunning());
    Dispatcher::TriggerEvent(EventCode::OnVehicleFixing, tank->VehicleGo);
    EXPECT_EQ(tank->CurHp(), 283);
    EXPECT_FALSE(tank->LowHpFireAndSmokeVfx->IsRunning());
}

TEST_F(TankControllerTest, LeavingLetsGoOfTheButtons) {
    using Keys = Maruvel::Dravik::Key_Bindings_CS;
    Keys::IsForwardButtonPressing = Keys::IsStopButtonPressing = Keys::IsFireButtonPressing = true;
    Play("tap btnExitTank");
    EXPECT_FALSE(Keys::IsForwardButtonPressing || Keys::IsStopButtonPressing || Keys::IsFireButtonPressing);
}

}  // namespace
}  // namespace Dunvark
