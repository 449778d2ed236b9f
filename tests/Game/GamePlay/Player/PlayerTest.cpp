/*
 * Drives the player on the firing range through damage, healing, vehicles, the hook, vaulting,
 * recoil and the death view. Input comes mostly as short scripts given to Play, which also run
 * time, and results are read from the player's components. A witness component listens to the
 * events he raises, so a test can count deaths and cancelled pulls even after he is gone. The last
 * fixture starts a battle instead, once as the editor and once as the game, to compare the two
 * kinds of control.
 */
#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/LimbSolver.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Player/GrapplingHook.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/RagdollController.h"
#include "Game/GamePlay/Player/VaultController.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

// Remembers what the events reported: counters for deaths and cancelled hooks, the latest value
// for health and repair.
class PlayerWitness : public Component {
public:
    int deaths = 0;
    int hookCancels = 0;
    float hpShare = 1;
    Ref<Node> repaired;

    void OnCreate() override {
        listeners_.Add(EventCode::OnPlayerDead, this, &PlayerWitness::OnDead);
        listeners_.Add(EventCode::OnCancelHook, this, &PlayerWitness::OnCancelHook);
        listeners_.Add(EventCode::OnPlayerHpChange, this, &PlayerWitness::OnHp);
        listeners_.Add(EventCode::OnVehicleFixing, this, &PlayerWitness::OnFixing);
    }
    // The listeners point at this component and must be taken off before it goes.
    void OnDestroy() override { listeners_.RemoveAll(); }

private:
    void OnDead() { ++deaths; }
    void OnCancelHook() { ++hookCancels; }
    void OnHp(float share) { hpShare = share; }
    void OnFixing(Ref<Node> vehicle) { repaired = vehicle; }

    EventListeners listeners_;
};

class ParkedVehicle : public CharacterBase, public IDriveVehicle {
public:
    // Repair events name this node, so a test can tell which vehicle was meant.
    void OnCreate() override { VehicleGo = &GetNode(); }
};

class PlayerTest : public GameTest {
protected:
    PlayerTest() {
        // The scene has to run before the player can be looked up in the lines below.
        Play("scene FiringRange\nwait 1.5");
        hub = GameHelper::PlayerGoRef->Get<PlayerRootDataBind>();
        logic = hub->playerLogic;
        witness = NewNode({}).Add<PlayerWitness>();
    }

    Node& NewNode(Vec3 position) {
        // Hung under the range and not under the player, so that props and witness outlast his
        // being hidden or destroyed.
        Node& node = world.Find("RangeMaster")->AddChild("Prop");
        node.SetPosition(position);
        return node;
    }
    Ref<ParkedVehicle> Park(Vec3 position) {
        constexpr int ZoneLayer = 4;
        Node& node = NewNode(position);
        node.SetLayer(ZoneLayer);
        // A trigger, so the zone is noticed without standing in his way.
        node.Add<BoxShape>()->SetTrigger(true);
        const Ref<ParkedVehicle> vehicle = node.Add<ParkedVehicle>();
        node.Add<PlayerVehicleTrigger>();
        return vehicle;
    }
    // Comes from the rival team, as a hit from his own would do nothing.
    void Shoot(int damage) { logic->BeHit(damage, 7, GameHelper::PlayerRivalTeam(), DamageType::Gun); }
    // Looks up at the tower, fires the hook and returns while the pull is still going on.
    void HookTower() { Play("goto TowerStand\nmouse 0 400\nwait 0.2\nkey Q down\nkey Q up\nwait 0.4"); }
    void HideAndShow() {
        hub->GetNode().SetActive(false);
        RunFrames(2);
        hub->GetNode().SetActive(true);
    }
    /// How far a drag of the mouse turns him.
    float Turn() {
        // Measured as a difference, so the tests can turn him again and again without resetting
        // the view.
        const float before = hub->myMouseLook->lookAngles.y;
        Play("mouse 100 0\nwait 0.3");
        return hub->myMouseLook->lookAngles.y - before;
    }
    float Pitch() const { return hub->myMouseLook->lookAngles.x; }

    Ref<PlayerRootDataBind> hub;
    Ref<PlayerLogic> logic;
    Ref<PlayerWitness> witness;
};

TEST_F(PlayerTest, TakesEnemyHitsByDifficultyAndDiesOnce) {
    for (const auto& [difficulty, left] :
         {std::pair{EasyDifficulty, 70}, {NormalDifficulty, 60}, {HardDifficulty, 50}}) {
        GameHelper::CurGameBattleConfigData.Difficulty = difficulty;
        // Health stops at its maximum: after the first round 70 + 100 must give 100, or the next
        // result would not be 60.
        logic->AddPlayerHp(PlayerLogic::AllHp);
        Shoot(40);
        EXPECT_EQ(logic->CurHp(), left);
    }
    // Neither a hit from his own team nor one taken inside a vehicle may count, so the share stays
    // at the 0.5 left by the hard round.
    logic->BeHit(40, 7, logic->Team, DamageType::Gun);
    GameHelper::CurPlayerDrivingVehicle = Park({9, 0, 0});
    Shoot(40);
    GameHelper::CurPlayerDrivingVehicle = nullptr;
    EXPECT_EQ(witness->hpShare, 0.5f);

    JoystickRight::IsCrouch = true;
    Shoot(500);
    // He is dead already, so this hit must not raise a second death.
    Shoot(500);
    // Longer than the ten quiet seconds after which the living begin to heal.
    RunSeconds(11);
    EXPECT_EQ(logic->CurHp(), 0);
    EXPECT_EQ(witness->deaths, 1);
    EXPECT_EQ(witness->hpShare, 0);
    EXPECT_FALSE(JoystickRight::IsCrouch);
}

TEST_F(PlayerTest, LosingHisVehicleOrGivingUpKillsHimOnEasy) {
    GameHelper::CurGameBattleConfigData.Difficulty = EasyDifficulty;
    // An ordinary hit for his full health would be cut to 75 on easy and leave him 25, so these
    // two deaths must bypass the scaling.
    Dispatcher::TriggerEvent(EventCode::OnPlayerKillByDriveVehicleExplosive, 7);
    EXPECT_EQ(witness->deaths, 1);
    // Brought back to life first, since the dead do not die again.
    logic->AddPlayerHp(PlayerLogic::AllHp);
    Dispatcher::TriggerEvent(EventCode::OnPlayerSelfKill);
    EXPECT_EQ(witness->deaths, 2);
}

TEST_F(PlayerTest, HealsAfterTenQuietSeconds) {
    Shoot(20);
    RunSeconds(6);
    // Hit again after six seconds, he has to wait the full ten from here: 9.9 seconds later he
    // still has 60.
    Shoot(20);
    RunSeconds(9.9f);
    EXPECT_EQ(logic->CurHp(), 60);
    RunSeconds(3.1f);
    // About three seconds of healing have restored some 20 points.
    EXPECT_NEAR(logic->CurHp(), 80, 1);
    RunSeconds(5);
    EXPECT_EQ(logic->CurHp(), 100);
    EXPECT_EQ(witness->hpShare, 1);
}

TEST_F(PlayerTest, FindsAndRepairsTheNearestVehicleInReach) {
    Park({2.4f, 0, 0});
    // Two metres away against 2.4 on the other side; both are in reach and the nearer one must
    // win.
    const Ref<ParkedVehicle> nearer = Park({-2, 0, 0});
    RunFrames(1);
    EXPECT_EQ(GameHelper::DetectPlayerCanDriveVehicle.As<ParkedVehicle>(), nearer);
    // Being near is not enough: the repair waits for the button.
    EXPECT_FALSE(witness->repaired);
    JoystickRight::IsPressVehicleFixBtn = true;
    RunFrames(1);
    EXPECT_EQ(witness->repaired, nearer->VehicleGo);
    Play("goto TowerStand");
    // Walking out of reach must clear the reference, or he could enter a vehicle far away.
    EXPECT_FALSE(GameHelper::DetectPlayerCanDriveVehicle);
}

TEST_F(PlayerTest, HasOneShapeThatHoldsTheAimPointStandingOrCrouching) {
    for (const char* stance : {"wait 0", "key C down\nwait 0.5"}) {
        Play(stance);
        // Exactly one shape may hold the aim point, so nothing else of his can catch a shot meant
        // for the body.
        EXPECT_THAT(OverlapSphere(logic->BodyMidTrans->Position(), 0.01f),
                    testing::ElementsAre(logic->BodyRootCollider));
    }
    EXPECT_EQ(hub->GetNode().GetAllInChildren<Shape>(Hidden::Include).size(), 1u);
}

TEST_F(PlayerTest, ABlockedPullHoldsHimUntilItIsCancelled) {
    HookTower();
    // Stands across the path to the tower. The pull cannot finish, and he must neither pass
    // through nor be dropped.
    Node& wall = NewNode({22, 15, 12});
    wall.SetLocalScale({10, 30, 1});
    wall.Add<BoxShape>();
    Play("wait 3\nexpect state player.hooked == true\nexpect state player.position.2 < 12");
    // Key E gives up the pull, after which he has five seconds to land.
    Play("key E down\nkey E up\nuntil state player.grounded == true 5");
    EXPECT_EQ(witness->hookCancels, 1);
    EXPECT_FALSE(hub->fpGrappleHookMeshTrans->IsActive());
}

TEST_F(PlayerTest, TheHookHeadStaysWhereItBitAndGoesWithItsPlayer) {
    HookTower();
    const Ref<Node> head = hub->fpGrappleHookMeshTrans;
    // The head would swing along with the view if it were still carried by his arms.
    Play("mouse 300 0");
    EXPECT_LT(Distance(head->Position(), hub->grapplingHook->hookShotHitPosition), 0.1f);
    hub->GetNode().Destroy();
    RunFrames(1);
    EXPECT_FALSE(head);
    EXPECT_FALSE(GameHelper::PlayerGoRef);
    // Destroying him in mid-pull counts as a cancel, and the witness is still there to hear it.
    EXPECT_EQ(witness->hookCancels, 1);
}

TEST_F(PlayerTest, HidingHimEndsAPullASlideAndAVault) {
    const MyCharacterController& movement = *hub->myCharacterController;
    HookTower();
    ASSERT_TRUE(movement.IsUsingHook());
    HideAndShow();
    EXPECT_FALSE(movement.IsUsingHook());
    // The left hand must be released as well, or it would go on reaching for the hook.
    EXPECT_EQ(hub->fpHookLeftHandLimbIk_Upperarm_l->PositionWeight(), 0);

    // The slide needs a run first: forward and Shift for 0.4 seconds, then crouch.
    Play("goto TowerStand\nwait 0.3\nkey W down\nkey Left Shift down\nwait 0.4\nkey C down\nwait 0.1");
    ASSERT_EQ(movement.playerMovementState, PlayerMovementState::PlayerRunSlide);
    HideAndShow();
    EXPECT_EQ(movement.playerMovementState, PlayerMovementState::PlayerNormalMove);

    // Crouch is let go before the vault is tried.
    Play("key C up\ngoto VaultStand\nwait 1.5\nkey Space down\nkey Space up\nwait 0.1");
    ASSERT_TRUE(hub->vaultController->isClimbing);
    HideAndShow();
    EXPECT_FALSE(hub->vaultController->isClimbing);
    EXPECT_TRUE(hub->vaultController->GetVaultOverHandIkWeightIsZero());
}

TEST_F(PlayerTest, LookSpeedFollowsAimSightAndSavedSettings) {
    const float hip = Turn();
    Play("button 3 down\nwait 0.5");
    // Aiming halves the speed and the sight in use takes it to 0.9 of that.
    EXPECT_NEAR(Turn() / hip, 0.5f * 0.9f, 0.01f);
    hub->WeaponInHand()->aimSightType = AimSightType::Sniper_x6;
    EXPECT_NEAR(Turn() / hip, 0.5f * 0.5f, 0.01f);
    SaveHelper::SaveSettingData({.GlobalSensitivity = 2, .LanguageType = ""}, true);
    // Saving takes effect at once: 0.5 * 0.5 * 2 = 0.5 of the speed from the hip.
    EXPECT_NEAR(Turn() / hip, 0.5f, 0.01f);
}

TEST_F(PlayerTest, PausingInMidTurnStopsTheView) {
    Play("mouse 300 0");
    // The turn asked for above is still being smoothed, and with time stopped not even a remainder
    // of it may arrive.
    Time().SetScale(0);
    const float yaw = hub->myMouseLook->lookAngles.y;
    RunFrames(30);
    EXPECT_EQ(hub->myMouseLook->lookAngles.y, yaw);
}

TEST_F(PlayerTest, APitchBeyondAFullTurnLosesOneTurnBeforeItIsHeldInItsLimits) {
    const float limit = hub->myMouseLook->maxPitch;
    // One full turn is taken off first: 370 becomes 10 and -370 becomes -10. The 200 is less than
    // a turn and is cut to the limit.
    for (const auto& [pushed, pitch] : {std::pair{370.0f, 10.0f}, {-370.0f, -10.0f}, {200.0f, limit}}) {
        SCOPED_TRACE(pushed);
        // Angles are added to the present pitch, so that is subtracted to arrive at exactly the
        // pushed value.
        hub->myMouseLook->AddLookAngles({pushed - Pitch(), 0});
        RunFrames(1);
        EXPECT_NEAR(Pitch(), pitch, 1e-3f);
    }
}

TEST_F(PlayerTest, RecoilClimbsAlikeAtEveryFrameRateAndComesBack) {
    for (const int fps : {30, 60, 120}) {
        SCOPED_TRACE(fps);
        SetFrameRate(fps);
        Play("button 1 down\nwait 0.8\nbutton 1 up");
        // Upwards is negative. The climb has to be the same for the three rates, and each pass
        // leaves the view level for the next.
        EXPECT_NEAR(Pitch(), -4.4f, 0.4f);
        RunSeconds(1);
        EXPECT_NEAR(Pitch(), 0, 0.05f);
    }
}

TEST_F(PlayerTest, RecoilThatHeHasPulledDownHimselfIsNotTakenBackAgain) {
    // He drags the view down against the recoil while still firing. Taking back the whole climb
    // afterwards would leave him looking below the level.
    Play("button 1 down\nwait 0.8\nmouse 0 -70\nwait 0.05\nbutton 1 up\nwait 1");
    EXPECT_NEAR(Pitch(), 0, 0.3f);
}

TEST_F(PlayerTest, TheDeathViewShowsEveryFallAndGoesAfterFourRealSeconds) {
    const AssetRef<Template> source = Assets().Require<Template>("Player/DeathView");
    std::vector<Ref<Node>> views;
    // Enough views for the four falls to turn up. Were they drawn evenly at random, a given one
    // would be missing about once in a thousand runs.
    for (int i = 0; i < 24; ++i) views.push_back(Instantiate(*source));
    RunSeconds(0.5f);
    std::set<std::string> falls;
    for (const Ref<Node>& view : views) falls.emplace(view->Get<Animator>()->CurrentState().name);
    EXPECT_THAT(falls, testing::ElementsAre("die", "die2", "die3", "die4"));
    // Game time stands still from here, but the view must go by real time: it is there after 0.5 +
    // 3.4 = 3.9 seconds and gone after 4.1.
    Time().SetScale(0);
    RunSeconds(3.4f);
    EXPECT_TRUE(views.front());
    RunSeconds(0.2f);
    EXPECT_FALSE(views.front());
}

TEST_F(PlayerTest, ARagdollsLimbsFallOnlyOnceItIsLetGo) {
    Node& body = NewNode({5, 3, 0});
    Node& limb = body.AddChild("Limb");
    limb.Add<BoxShape>();
    limb.Add<RigidBody>();
    const Ref<RagdollController> ragdoll = body.Add<RagdollController>();
    RunSeconds(0.5f);
    // Exact, because a limb that is still held must not have moved at all.
    EXPECT_EQ(limb.Position().y, 3);
    ragdoll->EnableRagdoll();
    RunSeconds(0.5f);
    // Half a second of free fall is about 1.2 metres, from 3 to roughly 1.8.
    EXPECT_LT(limb.Position().y, 2);
}

class EditorPlayerTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    // The engine takes its options when the base is built, so they come from a static function;
    // GetParam is static too and can be used that early.
    EditorPlayerTest() : GameTest(Options()) {
        // Marked as read before the battle starts, so that the guide does not come up in it.
        SaveHelper::SetPlayerHasReadGuide();
        Play("battle tdm Arena tanks=0 helis=0 soldiers=0\nwait 2");
    }

    static EngineOptions Options() {
        EngineOptions options;
        options.editor = GetParam();
        return options;
    }
};
INSTANTIATE_TEST_SUITE_P(Editor, EditorPlayerTest, testing::Bool());

TEST_P(EditorPlayerTest, OnlyTheEditorWalksHimByTheKeysAxesAndShowsWhereHeLooksToVault) {
    const bool editor = GetParam();
    Node& player = *GameHelper::PlayerGoRef;
    const PlayerRootDataBind& hub = *player.Get<PlayerRootDataBind>();
    // On the touch controls the desktop's keys drag the stick as well, which goes further than the axes.
    Play("key W down\nwait 0.5");
    // The axes give exactly the forward direction, the dragged stick does not, so the comparison
    // tells which of the two moved him.
    EXPECT_EQ(hub.myCharacterController->moveDirection == Axis::Forward, editor);
    Play("key W up");

    const Ref<Node> holder = player.Find("EditorLine");
    ASSERT_EQ(static_cast<bool>(holder), editor);
    // Outside the editor there is no line, and its absence was the whole check.
    if (!holder) return;
    const Line& ray = *holder->Get<Line>();
    EXPECT_EQ(ray.color, (Color{1, 0, 0, 1}));
    const Vec3 chest = Axis::Up * 1.0f;
    // Points are relative to the player: from one metre above his feet forward as far as he can
    // reach to vault.
    EXPECT_THAT(ray.points, testing::ElementsAre(chest, chest + Axis::Forward * hub.vaultController->vaultDis));
    EXPECT_EQ(holder->LocalPosition(), Vec3(0));
}

}  // namespace
}  // namespace Dunvark
