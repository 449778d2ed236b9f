/*
 * Adds to the pooled explosive a shooter, a way to set it moving, and a blast that spares the
 * shooter's side. The caller takes one, adjusts its public values, then calls Launch, Throw or
 * ExplodeNow, each of which arms it. Contact or the fuse ends the flight, and the blast picks its
 * layers by whether the player fired. Before the node goes back to the pool, the values changed
 * for that shot are restored.
 */
#include "Game/GamePlay/Equip/Weapon/LaunchProjectile.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

REGISTER_COMPONENT(LaunchProjectile);

Ref<LaunchProjectile> LaunchProjectile::TakeForPlayer(GoPoolType pool, Vec3 position, Quat rotation) {
    const Ref<Node> go = GoPoolTool::Get(pool);
    if (!go) return {};
    go->SetPose(position, rotation);
    const Ref<LaunchProjectile> projectile = go->Get<LaunchProjectile>();
    // Needs the projectile's own shape, which the base class treats as optional elsewhere.
    projectile->col->SetExcludedLayers(LayerMask::Of(Const::PlayerLayer));
    projectile->ReturnGoPoolType = pool;
    projectile->projectileBelongTeam = GameHelper::PlayerChooseTeam();
    projectile->projectileBelongUID = PlayerUID;
    return projectile;
}

void LaunchProjectile::DeclareFields(Fields& fields) {
    ExplosiveProjectile::DeclareFields(fields);
    FIELD(explosionRadius);
    FIELD(projectileLaunchForce);
    FIELD(damage);
    FIELD(reduceDamageToNonVehicleTarget);
    FIELD(autoExplodeOnCollision);
    FIELD(playerLaunchHitLayerMask);
    FIELD(aiLaunchHitLayerMask);
}

void LaunchProjectile::OnCreate() {
    ExplosiveProjectile::OnCreate();
    // Taken at creation, before any shooter can change the values, so these are the template's
    // own.
    templateTuning_ = {explosionRadius, projectileLaunchForce, ReturnExplosveVdxPoolType};
}

// Only these three are put back. Anything else that a shooter changes, such as the damage, stays
// on the node and has to be set for each shot.
void LaunchProjectile::OnSpent() {
    explosionRadius = templateTuning_.radius;
    projectileLaunchForce = templateTuning_.launchForce;
    ReturnExplosveVdxPoolType = templateTuning_.effect;
}

void LaunchProjectile::Launch(Vec3 direction) {
    InitExplodeData();
    // Set after arming, which makes the body dynamic again. At the default 45, a direction of
    // length 1.65 gives 74.25 m/s.
    rg->SetVelocity(direction * projectileLaunchForce);
}

void LaunchProjectile::Throw(Vec3 direction, float throwForce) {
    InitExplodeData();
    rg->SetGravity(true);
    // Motion left from an earlier flight would otherwise add to the impulse.
    rg->SetVelocity(Vec3(0));
    rg->SetAngularVelocity(Vec3(0));
    rg->AddForce(Normalized(direction) * throwForce, Push::Impulse);
}

void LaunchProjectile::ExplodeNow(Vec3 point, Vec3 normal) {
    // Arming comes first even though there is no flight, since Explode ignores a projectile that
    // isn't live.
    InitExplodeData();
    Explode(point, point, LookRotation(normal));
}

void LaunchProjectile::OnContactEnter(const Contact& contact) {
    if (!autoExplodeOnCollision || IsOwners(contact.other)) return;
    // Not the body's position: by the end of the step a fast body has glanced off, metres away.
    Explode(contact.point, contact.point, LookRotation(contact.normal));
}

void LaunchProjectile::DealBlastDamage(Vec3 center) {
    // The id decides both whose layer mask applies and whether there is any damage; the effect and
    // sound have already played.
    if (projectileBelongUID == NoUID) return;
    const LayerMask damageLayerMask =
        projectileBelongUID == PlayerUID ? playerLaunchHitLayerMask : aiLaunchHitLayerMask;
    Blast(center, explosionRadius, damageLayerMask);
}

bool LaunchProjectile::HurtByBlast(const Node& shapeNode) {
    const bool isPlayers = projectileBelongUID == PlayerUID;
    // A player's projectile that was marked White takes the player's team as it is at the time of
    // the blast.
    const CharacterTeam side = isPlayers && projectileBelongTeam == CharacterTeam::White
                                   ? GameHelper::PlayerChooseTeam()
                                   : projectileBelongTeam;
    const Ref<CharacterBase> target = shapeNode.GetInParents<CharacterBase>();
    // Returning false keeps teammates, scenery and the player himself from using up the blast's
    // hit limit.
    if (!target || target->Team == side || (isPlayers && target->UID == PlayerUID)) return false;
    const int amount =
        GameHelper::GetExplosiveDamageByTarget(static_cast<int>(damage), target, reduceDamageToNonVehicleTarget);
    target->BeHit(amount, projectileBelongUID, side, DamageType::Explosive);
    return true;
}

}  // namespace Dunvark
