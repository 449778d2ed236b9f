/*
 * Plays the in-game HUD on a firing range and checks what it shows and what it asks for.
 * Dispatcher events stand for what happens in battle, driver scripts for touches and keys, and
 * results are read from the widgets, the joystick statics or the orders sent to vehicles. The HUD
 * offers controls according to CurPlayerDrivingVehicle, so tests set it by hand and then advance
 * the HUD or raise the drive event. It is static, and is put back to null after use.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickLeft.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GameTest.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/MyFramework/Core/EventListeners.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {
namespace {

struct HudVehicle : Component, IDriveVehicle {};
REGISTER_COMPONENT(HudVehicle);

/// Hears what the HUD asks of the player's vehicles.
struct VehicleOrders : Referable {
    // The handlers are bound to this object, so it must live while the events it should hear are
    // raised; the destructor unbinds them before the object goes.
    VehicleOrders() {
        listeners.Add(EventCode::OnTankFire, this, &VehicleOrders::OnFire);
        listeners.Add(EventCode::OnTankHandReload, this, &VehicleOrders::OnReload);
        listeners.Add(EventCode::OnTankChangeFireMode, this, &VehicleOrders::OnMode);
        listeners.Add(EventCode::OnHeliAirForceValueChanged, this, &VehicleOrders::OnForce);
    }
    ~VehicleOrders() override { listeners.RemoveAll(); }

    void OnFire(int action) { heard += fmt::format("fire {};", action); }
    void OnReload(bool cannon) { heard += cannon ? "reload cannon;" : "reload gun;"; }
    void OnMode(int mode) { heard += fmt::format("mode {};", mode); }
    void OnForce(float force) { lastForce = force; }

    std::string heard;
    float lastForce = -1;
    EventListeners listeners;
};

class HudTest : public GameTest {
protected:
    // The two seconds let the scene and its HUD come up first. The view is a copy, but its members
    // point at the live widgets, so later changes show through it.
    HudTest() {
        Play("scene FiringRange\nwait 2");
        hud = UIMgr::Instance().GetUIBase<InputControllerUI>();
        view = hud->view;
    }

    // A headshot raises both events: it is an addition to the kill, not a kind of kill that
    // replaces it.
    static void Kill(bool headshot = false) {
        Dispatcher::TriggerEvent(EventCode::OnEnemyKilledByPlayer);
        if (headshot) Dispatcher::TriggerEvent(EventCode::OnEnemyHumanHeadshotKilledByPlayer);
    }

    // Looked up afresh on each call, since a weapon change makes an earlier answer point at the
    // wrong weapon.
    static Ref<WeaponBase> InHand() { return GameHelper::PlayerGoRef->GetInChildren<WeaponSlot>()->nowUsingWeapon; }

    Ref<IDriveVehicle> MakeVehicle(VehicleType type) {
        const Ref<HudVehicle> vehicle = hud->GetNode().AddChild("Vehicle").Add<HudVehicle>();
        vehicle->CurVehicleType = type;
        return vehicle;
    }

    // Asks what a touch at the widget's own position would hit, so a widget that is hidden or
    // covered by another fails. The hit may land on a node below the widget.
    bool Reachable(std::string_view name) {
        Node& widget = *hud->GetNode().FindDescendant(name);
        const Ref<Node> hit = Widgets().HitTest(Rect::Of(widget).ScreenPosition());
        return hit && hit->IsUnder(widget);
    }

    bool ShowsCrosshair(const std::string& set) const {
        return view.imgLeft->sprite == Assets().Require<Sprite>("UI/Hud/Crosshair/" + set + "Left");
    }

    float CrosshairSize() const { return Rect::Of(view.cgCrosshairSize->GetNode()).Size().x; }

    Ref<InputControllerUI> hud;
    InputControllerUIView view;
};

TEST_F(HudTest, TheRecordCountsAtOnceAndTheGainCountsUpThenClears) {
    Kill(true);
    Kill();
    Dispatcher::TriggerEvent(EventCode::OnEnemyVehicleDestroyedByPlayer);
    Dispatcher::TriggerEvent(EventCode::OnPlayerCompleteOccupyPoint);
    EXPECT_EQ(view.tmpKD->text, "击杀 / 死亡 : 2 / 0");
    EXPECT_EQ(view.tmpTotalScore->text, "得分 : 1650");
    EXPECT_EQ(hud->PlayerOccupyPointCount(), 1);
    driver.RunFrame();
    EXPECT_EQ(view.tmpAddScore->text, "+ 8");

    driver.Wait(4.5f);
    // The gain still stands after 4.5 seconds, so 10 joins it as 1660 and does not start a new
    // count. It is there 1.9 seconds later and gone by 2.2.
    Dispatcher::TriggerEvent(EventCode::OnPlayerAddScore, 10);
    driver.Wait(1.9f);
    EXPECT_EQ(view.tmpAddScore->text, "+ 1660");
    driver.Wait(0.3f);
    EXPECT_EQ(view.tmpAddScore->text, "");

    Dispatcher::TriggerEvent(EventCode::OnPlayerDead);
    EXPECT_EQ(view.tmpKD->text, "击杀 / 死亡 : 2 / 1");
    // An inactive HUD must not count, so the third kill leaves the number at 2.
    hud->GetNode().SetActive(false);
    Kill();
    EXPECT_EQ(hud->PlayerKillCount(), 2);
}

TEST_F(HudTest, EachKillHasOneBadgeAndOneFeedCellWhichAreReused) {
    const Node& row = view.rectPlayerActionMarkBg->GetNode();
    const Node& feed = view.rectKillInfoCellsLayout->GetNode();
    // The second round shows the reuse: new nodes in place of cached ones would leave four in each
    // cache, not two.
    for (int round = 0; round < 2; ++round) {
        Kill(true);
        driver.RunFrame();
        Kill();
        driver.Wait(0.6f);
        ASSERT_EQ(row.ChildCount(), 2);
        EXPECT_EQ(feed.ChildCount(), 2);
        const Rect& headshot = Rect::Of(row.Child(0).Child(0));
        const Rect& kill = Rect::Of(row.Child(1).Child(0));
        EXPECT_NEAR(headshot.Size().x, 148, 0.01f);
        EXPECT_NEAR(kill.Size().x, 118.8f, 0.01f);
        EXPECT_LT(headshot.ScreenBounds().max.x, kill.ScreenBounds().min.x);

        const float restingY = kill.ScreenPosition().y;
        // The badges last a little over a second: they rest at 0.6, have risen by 1.15 and are
        // back in the cache by 1.65.
        driver.Wait(0.55f);
        EXPECT_GT(kill.ScreenPosition().y, restingY);
        driver.Wait(0.5f);
        EXPECT_EQ(row.ChildCount() + feed.ChildCount(), 0);
        EXPECT_EQ(view.rectKillInfoCache->GetNode().ChildCount(), 2);
        EXPECT_EQ(hud->GetNode().FindDescendant("rectPlayerActionMarkCache")->ChildCount(), 2);
    }
}

TEST_F(HudTest, TheHealthBarsEndOnTheLatestValue) {
    Dispatcher::TriggerEvent(EventCode::OnPlayerHpChange, 0.1f);
    // On the way from 1 to 0.1 the front bar has reached about 0.75, while the delayed bar waits
    // at 1. The 0.8 that follows comes before either has arrived, and the older run towards 0.1
    // must not win in the end.
    driver.Wait(0.25f);
    EXPECT_NEAR(view.imgPlayerHpBar->FillAmount(), 0.75f, 0.03f);
    EXPECT_EQ(view.imgPlayerHpDelay->FillAmount(), 1);
    Dispatcher::TriggerEvent(EventCode::OnPlayerHpChange, 0.8f);
    driver.Wait(1.5f);
    EXPECT_EQ(view.imgPlayerHpBar->FillAmount(), 0.8f);
    EXPECT_EQ(view.imgPlayerHpDelay->FillAmount(), 0.8f);

    // Death and return come without a frame between, so the run towards 0 must give way to a full
    // bar.
    Dispatcher::TriggerEvent(EventCode::OnPlayerHpChange, 0.0f);
    Dispatcher::TriggerEvent(EventCode::OnPlayerRelive, OccupyPointID{});
    driver.Wait(1.5f);
    EXPECT_EQ(view.imgPlayerHpBar->FillAmount(), 1);
    EXPECT_EQ(view.imgPlayerHpDelay->FillAmount(), 1);
}

TEST_F(HudTest, OnlyTheControlsOfWhatIsDrivenTakeTouchesOnAnyScreen) {
    const std::map<VehicleType, std::vector<std::string>> controls = {
        {VehicleType::None,
         {"imgLeftJoystick", "imgRightStickyJoystickArea", "btnShot", "btnShotLeft", "btnAim", "btnJump", "btnCrouch",
          "btnReload", "btnGrenade", "btnChangeWeapon1", "btnChangeWeapon3", "btnSpecialWeapon", "btnDriveVehicle"}},
        {VehicleType::Tank, {"btnTankForward", "btnTankLeft", "btnTankStop", "btnTankFireCannon", "btnExitTank"}},
        {VehicleType::Helicopter, {"imgLeftJoystickVehicle", "slHeliAirForce", "btnAddHeliAirForce", "btnExitHeliAir"}},
    };
    EXPECT_FALSE(Reachable("btnDriveVehicle"));
    // btnDriveVehicle needs a vehicle within reach, and it is on the list for a player on foot, so
    // one is offered before the loop.
    GameHelper::DetectPlayerCanDriveVehicle = MakeVehicle(VehicleType::Tank);
    // The shapes are 16:9, 20:9 and 4:3, so the layout is tried on both wide and narrow screens.
    for (const auto& [width, height] : {std::pair{1280, 720}, {2400, 1080}, {1024, 768}}) {
        Screen().Resize(width, height);
        for (const auto& driven : controls) {
            const bool onFoot = driven.first == VehicleType::None;
            GameHelper::CurPlayerDrivingVehicle = onFoot ? nullptr : MakeVehicle(driven.first);
            // Called directly, so that the HUD takes up the new vehicle without the game moving
            // on.
            hud->OnFrame();
            for (const auto& [type, names] : controls) {
                for (const std::string& name : names) EXPECT_EQ(Reachable(name), type == driven.first) << name << width;
            }
        }
    }
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    GameHelper::PlayerGoRef->SetActive(false);
    driver.RunFrame();
    EXPECT_FALSE(Reachable("btnShot"));
    EXPECT_TRUE(Reachable("btnPause"));
    Dispatcher::TriggerEvent(EventCode::OnPlayerDeployCountdownActive, true);
    EXPECT_FALSE(view.btnPause->IsInteractable());
}

TEST_F(HudTest, TheTankButtonsActOnTheSelectedWeapon) {
    VehicleOrders orders;
    GameHelper::CurPlayerDrivingVehicle = MakeVehicle(VehicleType::Tank);
    driver.RunFrame();
    const struct {
        std::string selector;
        std::string heard;
    } selections[] = {
        {"btnChangeTankGun", "mode 1;fire 1;fire 0;reload gun;"},
        {"btnChangeTankCannon", "mode 0;fire 2;reload cannon;"},
    };
    for (const auto& [selector, heard] : selections) {
        orders.heard.clear();
        Play("tap " + selector + "\ntap btnTankFireCannon\ntap btnTankReload");
        EXPECT_EQ(orders.heard, heard);
        const bool cannon = selector == "btnChangeTankCannon";
        EXPECT_EQ(view.imgSelectTankCannon->GetNode().LocalScale().x, cannon ? 1 : 0);
        EXPECT_EQ(view.imgSelectTankGun->GetNode().LocalScale().x, cannon ? 0 : 1);
    }
    GameHelper::CurPlayerDrivingVehicle = nullptr;
}

TEST_F(HudTest, AHeldForceButtonMovesAWholeNumberSliderTwentyUnitsASecond) {
    VehicleOrders orders;
    GameHelper::CurPlayerDrivingVehicle = MakeVehicle(VehicleType::Helicopter);
    driver.RunFrame();
    // A frame's share is less than one unit, so only a carried remainder moves the slider at all.
    Play("hold btnAddHeliAirForce 0.5");
    // 20 units a second for half a second makes 10; the 1.5 allows for frames at either end of the
    // hold.
    const float force = view.slHeliAirForce->GetValue();
    EXPECT_NEAR(force, 10, 1.5f);
    EXPECT_EQ(orders.lastForce, force);
    EXPECT_EQ(view.tmpCurHeliAirForce->text, std::to_string(RoundToInt(force)));

    // The height is rounded up, 120.2 to 121, where rounding to the nearest would give 120.
    Dispatcher::TriggerEvent(EventCode::OnHeliAirMaxHeightChange, 120.2f);
    EXPECT_EQ(view.tmpHeliAirMaxHeight->text, "121");
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    // Getting out sets the slider to 0, and that must also go out as an order, or the last force
    // heard would still be the old one.
    Dispatcher::TriggerEvent(EventCode::OnVehicleDriveStateChange, false);
    EXPECT_EQ(view.slHeliAirForce->GetValue(), 0);
    EXPECT_EQ(orders.lastForce, 0);
    EXPECT_EQ(view.tmpCurHeliAirForce->text, "0");
}

TEST_F(HudTest, TheSpecialItemChoosesItsButton) {
    for (const std::string item : {"Hook", "AmmoBox", "VehicleFix"}) {
        // The saved item is taken up when OnPlayerInitFinished is raised, so each round saves
        // first. AmmoBox shows neither button, and VehicleFix comes last, which leaves it equipped
        // when H is pressed below.
        SaveHelper::SaveEquipedWeapon(WeaponIndexType::SpecialWeapon, item);
        Dispatcher::TriggerEvent(EventCode::OnPlayerInitFinished);
        EXPECT_EQ(Reachable("btnUseHook"), item == "Hook");
        EXPECT_EQ(Reachable("btnUseVehicleFix"), item == "VehicleFix");
    }
    Play("key H down");
    EXPECT_TRUE(JoystickRight::IsPressVehicleFixBtn);
    Play("key H up");
    EXPECT_FALSE(JoystickRight::IsPressVehicleFixBtn);

    Dispatcher::TriggerEvent(EventCode::OnVehicleFixingShowHpBar, 0.5f);
    Play("wait 1.4\nexpect shown imgFixVehicleHpRateBar\nwait 0.2\nexpect hidden imgFixVehicleHpRateBar");
}

TEST_F(HudTest, TheCrosshairFollowsShotsAimWeaponAndVehicle) {
    Play("hold btnShot 0.03\nwait 0.13");
    EXPECT_GT(CrosshairSize(), 54);
    EXPECT_GT(view.cgHitMarkerSize->Alpha(), 0);
    driver.Wait(0.5f);
    EXPECT_EQ(CrosshairSize(), 50);
    EXPECT_EQ(view.cgHitMarkerSize->Alpha(), 0);
    EXPECT_EQ(view.tmpWeapon1Ammo->text, fmt::format("{}/{}", InHand()->curMag, InHand()->curTotalBullets));

    Play("tap btnAim\nwait 0.15\nexpect hidden imgDot\ntap btnChangeWeapon3\nwait 2\nexpect shown imgDot");
    Play("expect shown InHand3\nexpect hidden InHand1");
    EXPECT_TRUE(ShowsCrosshair("Launcher"));
    EXPECT_EQ(CrosshairSize(), 10);

    GameHelper::CurPlayerDrivingVehicle = MakeVehicle(VehicleType::Tank);
    Dispatcher::TriggerEvent(EventCode::OnVehicleDriveStateChange, true);
    EXPECT_TRUE(ShowsCrosshair("Tank"));
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    Dispatcher::TriggerEvent(EventCode::OnVehicleDriveStateChange, false);
    // The launcher was in hand all along, so its crosshair comes back without another weapon
    // change.
    EXPECT_TRUE(ShowsCrosshair("Launcher"));
}

TEST_F(HudTest, TheCrosshairIsGoneWhileThePlayerIsDeadUnlessHeDrives) {
    GameHelper::PlayerGoRef->SetActive(false);
    Play("wait 0.1\nexpect hidden imgDot");
    GameHelper::CurPlayerDrivingVehicle = MakeVehicle(VehicleType::Tank);
    Play("wait 0.1\nexpect shown imgDot");
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    GameHelper::PlayerGoRef->SetActive(true);
    Play("wait 0.1\nexpect shown imgDot");
}

TEST_F(HudTest, TheLeftButtonFiresASemiAutomaticOnceAndAtOnceAndAnAutomaticWhileHeld) {
    const int rifleRounds = InHand()->curMag;
    Play("button 1 down\nwait 0.6\nbutton 1 up");
    EXPECT_LT(InHand()->curMag, rifleRounds - 3);

    Play("key 2 down\nkey 2 up\nwait 2");
    // In Single mode one round goes on the press itself, before any further wait, and none while
    // the button is held for a second or after it is let go.
    InHand()->fireMode = FireMode::Single;
    const int pistolRounds = InHand()->curMag;
    Play("button 1 down");
    EXPECT_EQ(InHand()->curMag, pistolRounds - 1);
    Play("wait 1\nbutton 1 up\nwait 0.5");
    EXPECT_EQ(InHand()->curMag, pistolRounds - 1);
}

TEST_F(HudTest, AimAndCrouchLastWhileTheirKeysAreHeld) {
    Play("button 3 down\nkey C down");
    EXPECT_TRUE(JoystickRight::IsAim && JoystickRight::IsCrouch);
    Play("button 3 up\nkey C up");
    EXPECT_FALSE(JoystickRight::IsAim || JoystickRight::IsCrouch);

    // A reload ends the aim by itself; letting go must not start it again.
    Play("button 1 down\nbutton 1 up\nwait 0.3\nbutton 3 down\nkey R down\nkey R up\nwait 0.1\nbutton 3 up");
    EXPECT_FALSE(JoystickRight::IsAim);
}

TEST_F(HudTest, OnlyShiftRunsWhateverBecomesOfTheWindow) {
    for (const auto& [width, height] : {std::pair{2400, 1080}, {800, 600}}) {
        Screen().Resize(width, height);
        Play("key W down\nwait 0.1");
        // The stick is pushed almost fully forward and yet that does not mean running. Both keys
        // are let go at the end, so the next window size starts from rest.
        EXPECT_GT(JoystickLeft::PositionY, 0.9f);
        EXPECT_FALSE(JoystickRight::IsRun());
        Play("key \"Left Shift\" down");
        EXPECT_TRUE(JoystickRight::IsRun());
        Play("key W up\nkey \"Left Shift\" up");
    }
}

}  // namespace
}  // namespace Dunvark
