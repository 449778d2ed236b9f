/*
 * Refills the ammunition of player vehicles that stand in a supply zone, then rests for a
 * cooldown. Supply is called on entering and while staying, so a vehicle that waits inside is
 * served once the cooldown ends. Vehicles of the wrong team are sent to Deny, which limits how
 * often its hint appears.
 */
#include "Game/GamePlay/Vehicle/VehicleAmmoNode.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Vehicle/PlayerVehicle.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

constexpr float MinHintInterval = 0.1f;  // s
constexpr float AlertVolume = 0.75f;

}  // namespace

REGISTER_COMPONENT(VehicleAmmoNode);

void VehicleAmmoNode::DeclareFields(Fields& fields) {
    FIELD(SupplyTeam);
    FIELD(ReloadingTipTrans);
    FIELD(CooldownSeconds);
    FIELD(EnemySupplyDenyHintInterval);
}

void VehicleAmmoNode::OnCreate() {
    if (const Ref<Shape> zone = GetNode().Get<Shape>()) zone->SetTrigger(true);
    SetCoolingDown(false);
    // Outside the occupation mode the station switches itself off.
    if (GameHelper::GameMode() != GameMode::OccupyMode) GetNode().SetActive(false);
}

void VehicleAmmoNode::OnEnable() {
    if (std::ranges::find(ActiveNodes, Ref(this)) == ActiveNodes.end()) ActiveNodes.push_back(this);
}

void VehicleAmmoNode::Supply(const Shape& shape) {
    const Ref<PlayerVehicle> vehicle = shape.GetNode().GetInParents<PlayerVehicle>();
    if (!vehicle || vehicle->IsDead()) return;
    // Tested before the cooldown, so that the wrong team gets its hint even while the station
    // rests.
    if (SupplyTeam != CharacterTeam::White && SupplyTeam != vehicle->Team) return Deny();
    // A vehicle that lacks nothing does not start the cooldown.
    if (isInCooldown || !vehicle->RefillAllAmmo()) return;
    UIMgr::Instance().Toast("已补充弹药");
    SoundMgr::Instance().PlaySfx("GetAmmo");
    if (CooldownSeconds <= 0) return;
    SetCoolingDown(true);
    After(*this, CooldownSeconds, [this] { SetCoolingDown(false); });
}

void VehicleAmmoNode::Deny() {
    if (Time().Now() < nextEnemySupplyDenyHintTime) return;
    // Contacts keep coming while the vehicle stays. Even an interval set to 0 leaves 0.1 s between
    // hints.
    nextEnemySupplyDenyHintTime = Time().Now() + std::max(EnemySupplyDenyHintInterval, MinHintInterval);
    UIMgr::Instance().Toast("你不能使用敌方的补给站");
    SoundMgr::Instance().PlaySfx("Alert", AlertVolume);
}

void VehicleAmmoNode::SetCoolingDown(bool coolingDown) {
    isInCooldown = coolingDown;
    ToolKit::SetActive(ReloadingTipTrans, coolingDown);
}

}  // namespace Dunvark
