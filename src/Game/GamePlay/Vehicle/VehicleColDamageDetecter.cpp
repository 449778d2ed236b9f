/*
 * Runs down enemy soldiers: when a character with the rival team's AI tag enters the zone while
 * the vehicle is moving, it takes damage equal to its full hit points.
 */
#include "Game/GamePlay/Vehicle/VehicleColDamageDetecter.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {
namespace {

constexpr float MinRamSpeed = 1;  // m/s

}  // namespace

REGISTER_COMPONENT(VehicleColDamageDetecter);

void VehicleColDamageDetecter::DeclareFields(Fields& fields) {
    FIELD(checkVelocityRg);
    FIELD(VehicleGo);
}

void VehicleColDamageDetecter::OnZoneEnter(Shape& other) {
    const CharacterTeam team = GameHelper::PlayerChooseTeam();
    // Without a chosen side there is no enemy tag to look for.
    if (team == CharacterTeam::White || !checkVelocityRg) return;
    const std::string_view enemyTag = team == CharacterTeam::Blue ? Const::Tags::RedAI : Const::Tags::BlueAI;
    // The length of the velocity counts, so reversing works as well as driving forward.
    if (other.GetNode().Tag() != enemyTag || Length(checkVelocityRg->Velocity()) < MinRamSpeed) return;
    if (const Ref<CharacterBase> victim = other.GetNode().Get<CharacterBase>()) {
        // The player is named as the source just while he uses this vehicle.
        const int source = GameHelper::IsUseTargetVehicle_Player(VehicleGo) ? PlayerUID : SelfKillUID;
        victim->BeHit(victim->MaxHp(), source, team, DamageType::Collide);
    }
}

}  // namespace Dunvark
