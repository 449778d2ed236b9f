/*
 * Keeps a fast body from ending a substep beyond a surface that it passed on the way.
 * StopAtFirstSurface sweeps a ball along the last motion for each child of the body's compound.
 * The sweeps share one Impact, so a later child can only replace it with an earlier hit. The body
 * is moved back once, after all children are swept, and the contact is noted with the two
 * colliders that met first.
 */
#include "Engine/Physics/Private/ContinuousSweep.h"

#include "Engine/Physics/Private/ContactTracker.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Physics/Private/SimulatedBody.h"

namespace Dunvark {
namespace {

/// The ball that is swept is a little smaller than its shape, so the shape ends up touching what the ball meets.
constexpr float CoreShare = 0.8f;
/// Of the ball's radius. A shallower approach is sliding along a surface, which the solver handles.
constexpr float GrazeShare = 0.1f;

float CoreRadius(const btCollisionShape& form) {
    btVector3 low, high;
    form.getAabb(btTransform::getIdentity(), low, high);
    const btVector3 halfSize = (high - low) / 2;
    return halfSize[halfSize.minAxis()] * CoreShare;
}

struct Impact {
    float fraction = 1;
    const Collider* own = nullptr;
    const Collider* other = nullptr;
    const btCollisionObject* otherObject = nullptr;
    Vec3 point{0};
    Vec3 normal{0};
};

/// Sweeps the core of one shape, and replaces `first` when it finds an earlier impact.
class CoreSweep : public btCollisionWorld::ConvexResultCallback {
public:
    CoreSweep(const btCollisionObject& body, const Collider& own, Vec3 motion, Impact& first)
        : body_(body), own_(own), motion_(motion), radius_(CoreRadius(own.Form())), first_(first) {
        // Starting from the best fraction so far lets Bullet drop anything that lies behind an
        // impact of an earlier child.
        m_closestHitFraction = first.fraction;
    }

    void RunTo(Vec3 end) {
        // A motion shorter than the core's radius is not swept. A box with half sizes 0.5, 0.2 and
        // 1 has a core of 0.16 m, so it is swept from 0.16 m per substep on.
        if (Length(motion_) < radius_) return;
        const btSphereShape core(radius_);
        Physics().Dynamics().convexSweepTest(&core, ToBullet(end - motion_, NoRotation), ToBullet(end, NoRotation),
                                             *this);
    }

    // This replaces Bullet's test of group and mask, so the layers are left to Meets below.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != &body_; }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normalInWorldSpace) override {
        const btCollisionObject& object = *hit.m_hitCollisionObject;
        const Collider* other = Collider::Of(object, hit.m_localShapeInfo ? hit.m_localShapeInfo->m_triangleIndex : 0);
        const Vec3 normal = FromBullet(
            normalInWorldSpace ? hit.m_hitNormalLocal : object.getWorldTransform().getBasis() * hit.m_hitNormalLocal);
        // The motion must go into the surface: with a radius of 0.4 m, by more than 0.04 m. A
        // refused hit leaves the fraction as it was, so the sweep goes on to what lies behind.
        if (other && own_.Meets(*other) && -Dot(motion_, normal) > radius_ * GrazeShare) {
            first_ = {hit.m_hitFraction, &own_, other, &object, FromBullet(hit.m_hitPointLocal), normal};
            m_closestHitFraction = hit.m_hitFraction;
        }
        return m_closestHitFraction;
    }

private:
    const btCollisionObject& body_;
    const Collider& own_;
    Vec3 motion_;
    float radius_;
    Impact& first_;
};

}  // namespace

void StopAtFirstSurface(SimulatedBody& body, ContactTracker& contacts) {
    btRigidBody& object = body.Object();
    const auto& compound = static_cast<const btCompoundShape&>(*object.getCollisionShape());
    const Vec3 motion = body.SubstepMotion();
    Impact first;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btVector3 end = object.getWorldTransform() * compound.getChildTransform(i).getOrigin();
        CoreSweep(object, *Collider::Of(*compound.getChildShape(i)), motion, first).RunTo(FromBullet(end));
    }
    if (!first.other) return;

    // With a motion of 4 m and a fraction of 0.25 this moves the body by -3 m, to 1 m from its
    // start.
    object.translate(ToBullet(motion * (first.fraction - 1)));
    contacts.Note({first.own, &object}, {first.other, first.otherObject}, first.point, first.normal);
}

}  // namespace Dunvark
