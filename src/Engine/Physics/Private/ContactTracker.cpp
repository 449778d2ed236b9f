/*
 * Gathers the touching pairs from Bullet's manifolds and tells listeners how they changed since
 * the last report. Collect() filters the contact points of a substep and passes them to Note(),
 * which keeps one touch for each pair in found_. Report() compares found_ with the previous
 * report, sends the callbacks and empties it for the next step. The searches depend on the lists
 * staying sorted by key.
 */
#include "Engine/Physics/Private/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Private/Collider.h"
#include "Engine/Physics/Private/Listeners.h"
#include "Engine/Physics/Private/SimulatedBody.h"

namespace Dunvark {
namespace {

/// m; shapes nearer than this touch, so a resting contact does not flicker.
constexpr float TouchGap = 0.01f;

Vec3 ApproachVelocity(const btCollisionObject& object, Vec3 point) {
    const SimulatedBody* body = SimulatedBody::Of(object);
    return body ? body->ApproachVelocity(point) : Vec3(0);
}

bool IsRunning(Ref<Shape> shape) { return shape && shape->IsRunning(); }

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = manifold.getBody0();
        const btCollisionObject* b = manifold.getBody1();
        if (a->isStaticObject() && b->isStaticObject()) continue;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // A point beyond the gap still counts if the solver pushed on it: 0.02 m with no
            // impulse is skipped, with an impulse of 3 it is kept.
            if (point.getDistance() > TouchGap && point.getAppliedImpulse() <= 0) continue;
            Note({Collider::Of(*a, point.m_index0), a}, {Collider::Of(*b, point.m_index1), b},
                 FromBullet(point.getPositionWorldOnB()), FromBullet(point.m_normalWorldOnB));
        }
    }
}

void ContactTracker::Note(Party a, Party b, Vec3 point, Vec3 normal) {
    if (!a.collider || !b.collider) return;
    // Gives a pair the same key whichever way round Bullet lists it: serials 7 and 3 become 3 and
    // 7, and the normal turns about.
    if (a.collider->Serial() > b.collider->Serial()) return Note(b, a, point, -normal);

    Shape& first = a.collider->GetShape();
    Shape& second = b.collider->GetShape();
    const Key key{a.collider->Serial(), b.collider->Serial(),
                  first.GetNode().HideCount() + second.GetNode().HideCount()};
    const auto place = std::ranges::lower_bound(found_, key, {}, &Touch::key);
    if (place != found_.end() && place->key == key) return;
    found_.insert(place, {key,
                          {&first, &a.collider->BodyNode()},
                          {&second, &b.collider->BodyNode()},
                          point,
                          normal,
                          ApproachVelocity(*b.object, point) - ApproachVelocity(*a.object, point)});
}

void ContactTracker::Report() {
    std::swap(before_, reported_);
    reported_.clear();
    for (const Touch& touch : before_) {
        // Sent without asking whether the shapes still run, so switching one off also ends its
        // contacts.
        if (!Contains(found_, touch.key)) TellBoth(touch, &IContactListener::OnContactLeave);
    }
    for (const Touch& touch : found_) {
        const bool known = Contains(before_, touch.key);
        // An earlier callback may have switched a shape off.
        const bool running = IsRunning(touch.first.shape) && IsRunning(touch.second.shape);
        // A known pair is kept even when a shape has stopped, so that the next report can send its
        // leave. A new pair that is not running is dropped, and no leave follows without an enter.
        if (known || running) reported_.push_back(touch);
        if (running) TellBoth(touch, known ? &IContactListener::OnContactStay : &IContactListener::OnContactEnter);
    }
    found_.clear();
}

bool ContactTracker::Contains(const std::vector<Touch>& touches, const Key& key) {
    return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

void ContactTracker::TellBoth(const Touch& touch, Callback callback) {
    const auto tell = [&](const Side& own, const Side& other, float sign) {
        if (!own.shape || !other.shape) return;
        const Contact contact{own.shape,   other.shape,         other.bodyNode,
                              touch.point, touch.normal * sign, touch.relativeVelocity * sign};
        const auto call = [&](IContactListener& listener) { (listener.*callback)(contact); };
        Node& node = own.shape->GetNode();
        TellListeners(node, call);
        // A listener on a node that is both the shape's and the body's must not hear the same
        // contact twice.
        if (own.bodyNode && own.bodyNode.Get() != &node) TellListeners(*own.bodyNode, call);
    };
    tell(touch.first, touch.second, 1);
    // From the second side the normal and the relative velocity point the other way.
    tell(touch.second, touch.first, -1);
}

}  // namespace Dunvark
