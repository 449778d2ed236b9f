/*
 * Shows a shot as a function of the clock: DrawLine and DrawRay only note its start, and OnFrame
 * and Draw both work out from Travelled how far the head has come. OnFrame calls the callbacks and
 * ends the flight, while Draw shows the stretch between the tail and the head.
 */
#include "Engine/Rendering/Effects/ShotLine.h"

#include <utility>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Effects/EffectBatch.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {
namespace {

constexpr float Gravity = 9.81f;  // m/s²
constexpr float MinSpeed = 1;     // m/s; a shot must end some time

// Empties the callback before calling it, so that one set anew during the call is kept.
void CallOnce(std::function<void()>& callback) {
    if (const auto call = std::exchange(callback, nullptr)) call();
}

}  // namespace

REGISTER_COMPONENT(ShotLine);

void ShotLine::DeclareFields(Fields& fields) {
    FIELD(fadeTime);
    FIELD(width);
    FIELD(color);
    FIELD(additive);
}

void ShotLine::DrawLine(Vec3 from, Vec3 to, float speed, float headStart) {
    DrawRay(from, to - from, speed, Distance(from, to), headStart);
    // Comes after DrawRay, which clears the flag.
    awaitsArrival_ = true;
}

void ShotLine::DrawRay(Vec3 origin, Vec3 direction, float speed, float distance, float headStart, bool falls) {
    ray_ = {origin, Normalized(direction)};
    length_ = distance;
    speed_ = std::max(speed, MinSpeed);
    headStart_ = headStart;
    startTime_ = Time().Now();
    falls_ = falls;
    flying_ = true;
    awaitsArrival_ = false;
}

void ShotLine::OnFrame() {
    if (!flying_ || Travelled() < length_) return;
    if (std::exchange(awaitsArrival_, false)) Guard([this] { CallOnce(onArrived); });
    // Asked again because onArrived may have disabled this or started another shot. At 200 m/s
    // with a fade of 0.05 s, a 100 m line arrives after 0.5 s and completes at 110 m, after 0.55
    // s.
    if (!flying_ || Travelled() < length_ + fadeTime * speed_) return;
    // Cleared first, so that a shot started from onCompleted flies on.
    flying_ = false;
    CallOnce(onCompleted);
}

void ShotLine::OnDisable() {
    Effect::OnDisable();
    flying_ = false;
}

void ShotLine::Draw(EffectBatch& batch) const {
    if (!flying_) return;
    const float head = Travelled();
    const float streak = fadeTime * speed_;
    const auto pointAt = [&](float distance) {
        distance = std::clamp(distance, 0.0f, length_);
        // Measured from the unclamped head, so the far end goes on fading after the arrival.
        const float faded = InverseLerp(0, streak, head - distance);
        return RibbonPoint{PointAt(distance), Lerp(width.x, width.y, faded), color.WithAlpha(color.a * (1 - faded))};
    };
    const RibbonPoint ends[] = {pointAt(head - streak), pointAt(head)};
    batch.AddRibbon(ends, {EffectShape::Ribbon, additive});
}

float ShotLine::Travelled() const { return headStart_ + speed_ * static_cast<float>(Time().Now() - startTime_); }

Vec3 ShotLine::PointAt(float distance) const {
    const float time = distance / speed_;
    // The drop follows from the flight time: 100 m at 50 m/s takes 2 s and falls 19.62 m.
    return ray_.PointAt(distance) - Axis::Up * (falls_ ? Gravity * time * time / 2 : 0);
}

}  // namespace Dunvark
