/*
 * Takes a vehicle's hit points from the first hit down to the wreck, and back up by repair. Hits
 * and the destroy request meet in TakeHit, which lowers the hit points, refreshes the smoke, tells
 * the listeners and, once the vehicle is dead, hands over to OnDead. OnDead strips and repaints
 * the wreck, sets off a blast that hurts characters nearby, puts a driving player outside and
 * removes the wreck after a delay. Repair runs from OnVehicleFixing through OnHpRestore, which
 * does not bring back a dead vehicle.
 */
#include "Engine/Core/Clock.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Joystick/JoystickRight.h"
#include "Game/GamePlay/Misc/Joystick/TouchAreaPad.h"
#include "Game/GamePlay/Misc/TeamPaint.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"
#include "Game/GamePlay/Vehicle/ViecleTpsCamFollow.h"

namespace Dunvark {
namespace {

constexpr float FixInterval = 0.25f;   // s
constexpr float FixShare = 0.015f;     // of the full hit points, in each step
constexpr float WreckBlastRadius = 5;  // m

}  // namespace

void PlayerVehicle::BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) {
    TakeHit(damage, hitSourceCharacterUID, damageTeam, damageType, true);
}

void PlayerVehicle::TakeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType,
                            bool scaled) {
    if (IgnoresHitsFrom(damageTeam)) return;
    // Other kinds of damage, such as DamageType::Collide, leave a vehicle unharmed.
    if (damageType != DamageType::SelfKill && damageType != DamageType::Explosive) return;
    // A hit may be larger than what is left: 80 points less a hit of 100 gives 0, not -20.
    SetCurHp(std::max(0, CurHp() - (scaled ? ScaleDamage(damage) : damage)));
    RefreshSmoke();
    if (IsPlayerDrivingThisVehicle()) {
        // Sent before OnDead, which takes the player out of the vehicle.
        Dispatcher::TriggerEvent(EventCode::OnPlayerBeHit, VehicleGo, hitSourceCharacterUID, camera_);
    }
    if (IsDead()) {
        // OnDead passes this on in its event, so it has to be set first.
        killSourceAIUID = hitSourceCharacterUID;
        OnDead();
    }
    Dispatcher::TriggerEvent(kind_.hpEvent, CurHpRate());
}

void PlayerVehicle::OnHpRestore(int restorValue) {
    if (IsDead() || CurHp() >= MaxHp()) return;
    SetCurHp(std::min(MaxHp(), CurHp() + restorValue));
    RefreshSmoke();
    Dispatcher::TriggerEvent(kind_.hpEvent, CurHpRate());
}

void PlayerVehicle::OnVehicleFixing(Ref<Node> vehicle) {
    const float now = static_cast<float>(Time().Now());
    // At full hit points the repair is over, and the bar stays hidden.
    if (vehicle != VehicleGo || IsDead() || CurHp() >= MaxHp() || now - fixTimer < FixInterval) return;
    // The wait counts from the last step that went through, so frequent calls still give at most
    // four steps a second. With 1010 full hit points a step restores 15, as 15.15 is cut to a
    // whole number.
    fixTimer = now;
    OnHpRestore(static_cast<int>(static_cast<float>(MaxHp()) * FixShare));
    Dispatcher::TriggerEvent(EventCode::OnVehicleFixingShowHpBar, CurHpRate());
}

void PlayerVehicle::OnDestroyRequest() {
    // The full hit points, unscaled, are enough to reach zero in one hit, whatever ScaleDamage
    // would have made of them.
    TakeHit(MaxHp(), PlayerUID, GameHelper::PlayerRivalTeam(), DamageType::SelfKill, false);
}

void PlayerVehicle::RefreshSmoke() {
    if (!LowHpFireAndSmokeVfx) return;
    const bool smokes = CurHpRate() <= lowHpStateLimit / 100;
    LowHpFireAndSmokeVfx->GetNode().SetActive(smokes);
    // Further hits while it smokes must not start the effect anew.
    if (smokes && !LowHpFireAndSmokeVfx->IsPlaying()) LowHpFireAndSmokeVfx->Play();
}

void PlayerVehicle::OnDead() {
    if (viecleTpsCamFollow) viecleTpsCamFollow->followTarget = nullptr;
    OnWrecked();
    PaintAll(VehicleRoot(), wreckMaterial);
    BlowUp();
    if (IsPlayerDrivingThisVehicle()) {
        PutDriverOutside();
        TouchAreaPad::ResetInputData();
        JoystickRight::ResetInputData();
        OnExitVehicle();
        Dispatcher::TriggerEvent(EventCode::OnPlayerKillByDriveVehicleExplosive, killSourceAIUID);
    }
    After(*this, GameHelper::SoldierRespawnDelay, [this] { VehicleRoot().Destroy(); });
}

void PlayerVehicle::BlowUp() {
    const Vec3 position = GetNode().Position();
    Sfx3DPoolMgr::Instance().PlaySfx3D(wreckSound_, position);
    VfxPoolMgr::Instance().SpawnImpackVfx(GoPoolType::Vfx_BigExplosion, position, NoRotation);
    for (const Ref<Shape>& shape : OverlapSphere(position, WreckBlastRadius, VehicleExplosiveCanHitLayer)) {
        if (const Ref<CharacterBase> victim = shape->GetNode().Get<CharacterBase>()) {
            victim->BeHit(GameHelper::VehicleDeadBoomDamage, SelfKillUID, GameHelper::PlayerRivalTeam(),
                          DamageType::Explosive);
        }
    }
}

}  // namespace Dunvark
