/*
 * Keeps a capsule's position, velocity and footing, and advances them by one physics step for each
 * call of Move. The footing decides the rest: with one the capsule walks along the ground, without
 * one it falls and flies. CapsuleMover resolves the collisions against what Surroundings has
 * gathered near the body. Between steps OnFrame glides the node to the new place, and shown_
 * remembers what was put there, so that a position set by others is noticed and adopted.
 */
#include "Engine/Character/CharacterMotor.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Physics/CapsuleShape.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float StepSeconds = Clock::FixedDelta;
constexpr float LiftOffSpeed = 0.01f;  // m/s
/// Share of the lag behind a stair that is left after a step.
constexpr float StepLagKept = 0.75f;
constexpr float DigReach = 6;  // m

}  // namespace

REGISTER_COMPONENT(CharacterMotor);

void CharacterMotor::DeclareFields(Fields& fields) {
    fields("height", height_);
    FIELD(radius);
    FIELD(slopeLimit);
    FIELD(stepHeight);
    FIELD(acceleration);
    FIELD(braking);
    FIELD(airAcceleration);
    FIELD(airBraking);
    FIELD(gravity);
    FIELD(maxFallSpeed);
}

void CharacterMotor::OnCreate() { shape_ = GetNode().GetOrAdd<CapsuleShape>(); }

void CharacterMotor::OnEnable() {
    velocity_ = Vec3{0};
    footing_.reset();
    wasGrounded_ = false;
    FitShape();
    PlaceAt(GetNode().Position());
}

void CharacterMotor::OnPhysicsStep() { steppedAt_ = Time().Now(); }

void CharacterMotor::OnFrame() {
    FollowTeleport();
    // The times match only if Move ran in the latest physics step. Otherwise there is nothing to
    // glide over, and the node rests where its last motion ended.
    const float fraction = movedAt_ == steppedAt_ ? Time().StepFraction() : 1;
    GetNode().SetPosition(Lerp(glideFrom_, feet_ + Axis::Up * stepLag_, fraction));
    // Read back from the node because FollowTeleport compares exactly, and any rounding in the
    // node would pass for a teleport.
    shown_ = GetNode().Position();
}

void CharacterMotor::Move(Vec3 desiredVelocity, float topSpeed) {
    // Only NaN is refused for the top speed, since infinity is a valid way to ask for no limit.
    RequireFinite(IsFinite(desiredVelocity) && !std::isnan(topSpeed), "desired velocity");
    FollowTeleport();
    movedAt_ = Time().Now();
    glideFrom_ = feet_ + Axis::Up * stepLag_;
    wasGrounded_ = IsGrounded();
    // Done after wasGrounded_ is noted and before steering, so a jump already gets air control and
    // gravity in this step.
    if (velocity_.y > LiftOffSpeed) footing_.reset();

    Steer(ClampLength(Flat(desiredVelocity), topSpeed));
    const float rise = Fall();
    Travel(Flat(velocity_) * StepSeconds + Axis::Up * rise);
    // After a climb of 0.4 m Travel leaves the lag at -0.4, and this makes it -0.3, so the node
    // shows just 0.1 m of the stair at first.
    stepLag_ = std::clamp(stepLag_ * StepLagKept, -stepHeight, stepHeight);
    if (std::abs(stepLag_) < TinyLength) stepLag_ = 0;
}

// From v² = 2gh: 1.1 m at a gravity of 16 needs about 5.9 m/s. The next Move carries it out.
void CharacterMotor::Jump(float height) { SetVelocity({velocity_.x, std::sqrt(2 * gravity * height), velocity_.z}); }

void CharacterMotor::SetVelocity(Vec3 velocity) {
    RequireFinite(IsFinite(velocity), "velocity");
    velocity_ = velocity;
}

bool CharacterMotor::TrySetHeight(float height) {
    RequireFinite(IsFinite(height), "height");
    // Below two radii the top of the capsule's axis would lie under its bottom.
    height = std::max(height, 2 * radius);
    if (const float growth = height - height_; growth > 0) {
        FollowTeleport();
        surroundings_.Gather(*shape_, Body(), growth + Surroundings::Skin);
        if (surroundings_.Sweep(Body(), Axis::Up * growth)) return false;
    }
    height_ = height;
    FitShape();
    return true;
}

void CharacterMotor::RequireFinite(bool finite, const char* what) const {
    if (!finite) throw std::invalid_argument(fmt::format("{}: the {} is not a number", GetNode().Path(), what));
}

void CharacterMotor::FollowTeleport() {
    if (const Vec3 position = GetNode().Position(); position != shown_) PlaceAt(position);
}

void CharacterMotor::PlaceAt(Vec3 feet) {
    // The last good position goes back first, so the node is not left with the bad one when the
    // next line throws.
    if (!IsFinite(feet)) GetNode().SetPosition(shown_);
    RequireFinite(IsFinite(feet), "position");
    feet_ = glideFrom_ = shown_ = feet;
    stepLag_ = 0;
    // A standing capsule stays grounded on an assumed level floor until the next Move looks for
    // the real one.
    if (footing_) footing_ = Footing{feet};
}

void CharacterMotor::Steer(Vec3 desiredVelocity) {
    const Vec3 level = Flat(velocity_);
    // Slowing down brakes, while turning at an equal speed accelerates. In the air braking applies
    // only when no motion is wanted: stopping from 4 m/s takes about 0.07 s on the ground and 2 s
    // in the air.
    const float groundRate = SqrLength(desiredVelocity) < SqrLength(level) ? braking : acceleration;
    const float airRate = desiredVelocity == Vec3{0} ? airBraking : airAcceleration;
    const float rate = IsGrounded() ? groundRate : airRate;
    velocity_ = MoveTowards(level, desiredVelocity, rate * StepSeconds) + Axis::Up * velocity_.y;
}

float CharacterMotor::Fall() {
    if (IsGrounded()) return velocity_.y = 0;
    // The mean of both speeds follows the parabola exactly, so a jump reaches its height.
    const float before = velocity_.y;
    velocity_.y = std::max(before - gravity * StepSeconds, -maxFallSpeed);
    return (before + velocity_.y) / 2 * StepSeconds;
}

void CharacterMotor::Travel(Vec3 motion) {
    const CapsuleMover mover(surroundings_, slopeLimit, stepHeight);
    // A slope lengthens the way, and a shove or a step adds to it.
    const float reach = 2 * (Length(motion) + radius) + stepHeight;
    StandingCapsule body = Body();
    surroundings_.Gather(*shape_, body, reach);
    if (surroundings_.Buries(body)) {
        // The first gathering covers just this step's motion, but the search for a way out goes
        // DigReach further.
        surroundings_.Gather(*shape_, body, DigReach + reach);
        mover.DigOut(body, DigReach);
    }
    mover.PushOut(body);

    // Taken after the capsule is dug or pushed out, so that being lifted is not counted as a
    // stair.
    const Vec3 start = body.feet;
    const bool walking = IsGrounded();
    // Steps are measured from the last footing, but from no more than a radius below the feet,
    // which may since have been lifted off it.
    footing_ = walking ? mover.Walk(body, motion, velocity_, std::max(footing_->point.y, start.y - radius))
                       : mover.Fly(body, motion, velocity_);
    feet_ = body.feet;
    // What the slope does not explain of the change in height was a step.
    if (walking && footing_) stepLag_ -= Dot(feet_ - start, footing_->normal) / footing_->normal.y;
}

void CharacterMotor::FitShape() const {
    shape_->SetRadius(radius);
    shape_->SetHeight(height_);
    shape_->SetCenter(Axis::Up * (height_ / 2));
}

}  // namespace Dunvark
