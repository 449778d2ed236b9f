/*
 * Flies a pooled projectile and sets it off by one of two triggers: a physics contact, or a box
 * tested once a frame. Both ignore the owner's shapes and end in the explosion of the base class.
 * A shooter takes a projectile, fills in its source id, team and damage, and only then launches
 * it, because the damage code reads those fields when it goes off.
 */
#include "Game/GamePlay/AI/AIExplosiveItemChecker.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

namespace {

constexpr float SurfaceSearchDistance = 10;  // m ahead, for something to put the effect on

}  // namespace

REGISTER_COMPONENT(AIExplosiveItemChecker);

Ref<AIExplosiveItemChecker> AIExplosiveItemChecker::TakeAt(GoPoolType pool, const Node& muzzle) {
    const Ref<Node> go = GoPoolTool::Get(pool);
    if (!go) return {};
    go->SetPose(muzzle.Position(), muzzle.Rotation());
    const Ref<AIExplosiveItemChecker> projectile = go->Get<AIExplosiveItemChecker>();
    projectile->ReturnGoPoolType = pool;
    return projectile;
}

Vec3 AIExplosiveItemChecker::AimFrom(const Node& muzzle, const CharacterBase& target) {
    // The length is brought to one, so Launch gives exactly LaunchForce, 45 m/s by default,
    // however far the target is.
    return target.BodyMidTrans ? Normalized(target.BodyMidTrans->Position() - muzzle.Position()) : muzzle.Forward();
}

void AIExplosiveItemChecker::DeclareFields(Fields& fields) {
    ExplosiveProjectile::DeclareFields(fields);
    FIELD(CheckCollideLayer);
    FIELD(TakeDamageLayer);
    FIELD(CheckCollideBoxSize);
    FIELD(TakeDamageRadius);
    FIELD(LaunchForce);
}

void AIExplosiveItemChecker::Launch(Vec3 dir) {
    InitExplodeData();
    rg->SetVelocity(dir * LaunchForce);
}

void AIExplosiveItemChecker::OnContactEnter(const Contact& contact) {
    if (!IsOwners(contact.other)) Explode(contact.point, contact.point, LookRotation(contact.normal));
}

void AIExplosiveItemChecker::CheckCanColItems() {
    if (!IsLive()) return;
    const Node& node = GetNode();
    const Vec3 position = node.Position();
    const auto touched =
        OverlapBox(position, CheckCollideBoxSize / 2.0f, node.Rotation(), {CheckCollideLayer, Zones::Skip});
    // This is also true of an empty list, so touching nothing returns here as well.
    if (std::ranges::all_of(touched, [this](const Ref<Shape>& shape) { return IsOwners(shape); })) return;

    // The box tells that something is touched but not where its surface lies, so a ray ahead
    // supplies the point and the normal.
    if (const auto hit = CastRay(position, node.Forward(), SurfaceSearchDistance, {TakeDamageLayer, Zones::Skip})) {
        Explode(position, hit->point, LookRotation(hit->normal));
    } else {
        AutoExplode();  // nothing ahead to put the effect on, as in the air
    }
}

void AIExplosiveItemChecker::DealBlastDamage(Vec3 center) {
    if (DamageSourceUID != NoUID) Blast(center, TakeDamageRadius, TakeDamageLayer);
}

bool AIExplosiveItemChecker::HurtByBlast(const Node& shapeNode) {
    const Ref<CharacterBase> target = shapeNode.Get<CharacterBase>();
    // Shapes without a character and members of its own team report false and take no damage.
    if (!target || target->Team == Team) return false;
    target->BeHit(GameHelper::GetExplosiveDamageByTarget(Damage, target, true), DamageSourceUID, Team,
                  DamageType::Explosive);
    return true;
}

}  // namespace Dunvark
