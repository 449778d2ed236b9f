/*
 * Runs one life of the player's soldier: set-up, damage, healing, death and the search for a
 * vehicle in reach. SetUp publishes his node and cameras in GameHelper's statics, fills his hit
 * points, and only then announces him, so listeners find everything in place. Scaled hits from
 * BeHit and outright kills from Kill meet in LoseHp, which lowers the hit points, restarts the
 * healing's wait and calls OnDead at zero. The vehicle found each frame is shared through a
 * GameHelper static, which RepairVehicle reads back.
 */
#include "Game/GamePlay/Player/PlayerLogic.h"

#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/TeamPaint.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Vehicle/PlayerVehicleTrigger.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

constexpr float VehicleReach = 2.5f;   // m
constexpr int HitSoundChance = 70;     // percent
constexpr float HitSoundInterval = 1;  // s

/// One of the numbered takes of a cry, at a random pitch.
void PlayVoice(std::string_view name) {
    constexpr int Takes = 3;
    constexpr float LowestPitch = 0.8f;
    // The upper bound is exclusive, so Range(1, 4) draws 1, 2 or 3, and "die" becomes "die2", for
    // example.
    const int take = Rng().Range(1, Takes + 1);
    SoundMgr::Instance().PlaySfx(fmt::format("{}{}", name, take), 1, Rng().Range(LowestPitch, 1.0f));
}

}  // namespace

REGISTER_COMPONENT(PlayerLogic);

void PlayerLogic::DeclareFields(Fields& fields) {
    FIELD(PlayerCheckVehicleLayer);
    // These two belong to healing_ but are offered under plain names, as if they were this
    // component's own.
    fields("hitDelayRestoreInterval", healing_.hitDelayRestoreInterval);
    fields("autoRestoreInterval", healing_.autoRestoreInterval);
}

void PlayerLogic::OnCreate() { rootDataBind = GetNode().Get<PlayerRootDataBind>(); }

// SetUp assigns this too, but runs only once. Here the camera is also put back each time the
// component is enabled again.
void PlayerLogic::OnEnable() { GameHelper::OccupyModeOutScreenPointCam = rootDataBind->noRenderCam; }

void PlayerLogic::OnStart() {
    listeners_.Add(EventCode::OnPlayerSelfKill, this, &PlayerLogic::OnPlayerSelfKill);
    listeners_.Add(EventCode::OnPlayerKillByDriveVehicleExplosive, this,
                   &PlayerLogic::OnPlayerKillByDriveVehicleExplosive);
    SetUp();
}

void PlayerLogic::OnFrame() {
    // Must come before RepairVehicle, which would otherwise work on the vehicle of the frame
    // before. A dead man reaches none.
    GameHelper::DetectPlayerCanDriveVehicle = IsDead() ? nullptr : NearestVehicle();
    RepairVehicle();
    if (const int gain = healing_.Advance(*this)) AddPlayerHp(gain);
    beHitSfxTimer = std::max(0.0f, beHitSfxTimer - Time().Delta());
}

void PlayerLogic::OnDestroy() {
    listeners_.RemoveAll();
    if (GameHelper::PlayerGoRef != Ref(&GetNode())) return;  // his successor has taken over
    GameHelper::PlayerGoRef = nullptr;
    GameHelper::DetectPlayerCanDriveVehicle = nullptr;
    GameHelper::CurPlayerDrivingVehicle = nullptr;
}

void PlayerLogic::BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) {
    if (IgnoresHit(damageTeam)) return;
    // The difficulty is applied here alone, as LoseHp takes its figure unchanged.
    LoseHp(GameHelper::GetDamageByDifficulty(damage, damageType == DamageType::SelfKill), hitSourceCharacterUID);
}

void PlayerLogic::OnDead() {
    PlayVoice("die");
    Dispatcher::TriggerEvent(EventCode::OnSoldierDead, Team, PlayerUID);
    Dispatcher::TriggerEvent(EventCode::OnPlayerDead);
    // The joystick's state is static and outlives him, so it is reset to keep this life's input
    // out of the next.
    JoystickRight::ResetInputData();
}

void PlayerLogic::AddPlayerHp(int v) {
    if (IsFullHp()) return;
    // Healing is capped at what is missing: at 90 of 100 points, 25 gives min(25, 10) = 10.
    // Capping before the addition also keeps a huge v from overflowing.
    SetCurHp(v == AllHp ? MaxHp() : CurHp() + std::min(v, MaxHp() - CurHp()));
    Dispatcher::TriggerEvent(EventCode::OnPlayerHpChange, CurHpRate());
}

void PlayerLogic::SetUp() {
    const PlayerRootDataBind& hub = *rootDataBind;
    GameHelper::PlayerGoRef = &GetNode();
    GameHelper::PlayerMainCam = hub.mainCam;
    GameHelper::OccupyModeOutScreenPointCam = hub.noRenderCam;
    GameHelper::AddUICamToCurMainRenderCam(hub.mainCam);
    BodyRootCollider = GetNode().Get<Shape>();
    BodyMidTrans = GetNode().Find("Camera_Pivot/BodyMid");
    // The maximum goes first, since the next line reads it back to fill him up.
    SetMaxHp(GameHelper::SoldierBasicMaxHP);
    SetCurHp(MaxHp());
    UID = PlayerUID;
    Team = GameHelper::PlayerChooseTeam();
    PaintAll(*hub.playerArmRenderer, TeamMaterial(Team, hub.blueTeamFpMat, hub.redTeamFpMat));
    Dispatcher::TriggerEvent(EventCode::OnPlayerInitFinished);
}

void PlayerLogic::OnPlayerSelfKill() { Kill(SelfKillUID); }

void PlayerLogic::OnPlayerKillByDriveVehicleExplosive(int killSourceAIUID) { Kill(killSourceAIUID); }

bool PlayerLogic::IgnoresHit(CharacterTeam damageTeam) const {
    // Holds for kills too, since Kill asks the same question. The event for an exploding vehicle
    // therefore takes effect only if he no longer counts as driving.
    return IgnoresHitsFrom(damageTeam) || GameHelper::IsPlayerDrivingVehicle();
}

// Not scaled by the difficulty, which on easy would let him live.
void PlayerLogic::Kill(int sourceUID) {
    // Checked as a rival's hit, because a kill brings no team of its own. MaxHp is enough at any
    // health, as healing stops there.
    if (!IgnoresHit(GameHelper::PlayerRivalTeam())) LoseHp(MaxHp(), sourceUID);
}

void PlayerLogic::LoseHp(int damage, int sourceUID) {
    // Compared before the loss: with 30 points left, 29 damage may bring the hit cry, while 30 is
    // fatal and leaves the voice to OnDead.
    if (damage < CurHp()) PlayHitSound();
    SetCurHp(std::max(0, CurHp() - damage));
    healing_.OnHit();
    Dispatcher::TriggerEvent(EventCode::OnPlayerBeHit, Ref(&GetNode()), sourceUID, rootDataBind->noRenderCam);
    // Listeners hear of the hit first, then of the death, and last of the new hit points, which
    // are then 0.
    if (IsDead()) OnDead();
    Dispatcher::TriggerEvent(EventCode::OnPlayerHpChange, CurHpRate());
}

void PlayerLogic::PlayHitSound() {
    // The chance is rolled only when the timer has run out. A lost roll does not start the timer,
    // so the next hit may roll again.
    if (beHitSfxTimer > 0 || !ToolKit::IsInRange(HitSoundChance)) return;
    PlayVoice("PlayerBeHit");
    beHitSfxTimer = HitSoundInterval;
}

Ref<IDriveVehicle> PlayerLogic::NearestVehicle() const {
    const Vec3 position = GetNode().Position();
    Ref<IDriveVehicle> nearest;
    float nearestDistance = Infinity;
    for (const Ref<Shape>& shape : OverlapSphere(position, VehicleReach, PlayerCheckVehicleLayer)) {
        const Ref<PlayerVehicleTrigger> trigger = shape->GetNode().Get<PlayerVehicleTrigger>();
        const float distance = Distance(position, shape->GetNode().Position());
        // The distance is to the shape's node, not its surface, so it can exceed VehicleReach. Of
        // two at the same distance the first found is kept.
        if (!trigger || distance >= nearestDistance) continue;
        nearest = trigger->Vehicle;
        nearestDistance = distance;
    }
    return nearest;
}

void PlayerLogic::RepairVehicle() const {
    if (!JoystickRight::IsPressVehicleFixBtn || GameHelper::IsPlayerDrivingVehicle()) return;
    const Ref<IDriveVehicle> vehicle = GameHelper::DetectPlayerCanDriveVehicle;
    // The cast serves only as a test: a vehicle that is not also a CharacterBase is not repaired.
    // The event is sent again on each frame the button is held.
    if (vehicle.As<CharacterBase>()) Dispatcher::TriggerEvent(EventCode::OnVehicleFixing, vehicle->VehicleGo);
}

}  // namespace Dunvark
