/*
 * Animates a rope as a line of points between its node and a grapple point. A shot resets the
 * rope's clocks and sizes the line; each late frame then advances them and sets every point to its
 * place on the straight stretch plus a stray made of waves, noise and sag. Nothing is updated
 * while the line is disabled, which is how the rope is hidden.
 */
#include "Game/GamePlay/Player/GrappleEffect.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Noise.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Effects/Line.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr double NoiseSeedRate = 10;  // 1/s

float SignedNoise(float x, float y) { return 2 * PerlinNoise(x, y) - 1; }

}  // namespace

REGISTER_COMPONENT(GrappleEffect);

void GrappleEffect::DeclareFields(Fields& fields) {
    FIELD(Speed);
    FIELD(SpiralSpeed);
    FIELD(DistanceSpeed);
    FIELD(Gravity);
    FIELD(Segments);
    FIELD(Magnitude);
    FIELD(Frequency);
    FIELD(HorizontalOffset);
    FIELD(Strength);
    FIELD(Scale);
    FIELD(Curve);
    FIELD(MagnitudeOverTime);
    FIELD(MagnitudeOverDistance);
    FIELD(GravityOverDistance);
    FIELD(GravityOverTime);
}

void GrappleEffect::OnCreate() {
    lineRenderer = GetNode().GetOrAdd<Line>();
    StopGrapple();
}

void GrappleEffect::OnLateFrame() {
    if (!lineRenderer->IsEnabled()) return;
    // The share of the way that the rope has covered. With Speed 3 and DistanceSpeed 2 it grows by
    // 6 a second, so the rope is at full length after a sixth of a second, and the spiral then
    // stops turning.
    const float paidOut = Clamp01(scaledTimeOffset * DistanceSpeed);
    scaledTimeOffset += Speed * Time().Delta();
    if (paidOut < 1) spiralTimeOffset += Speed * SpiralSpeed * Time().Delta();

    const Vec3 launcher = GetNode().Position();
    const Vec3 span = (grapplePoint - launcher) * paidOut;
    std::vector<Vec3>& points = lineRenderer->points;
    for (size_t i = 0; i < points.size(); ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(points.size());
        points[i] = launcher + span * share + Stray(share, Length(span) * share);
    }
}

void GrappleEffect::DoGrapple() {
    const std::optional<Hit> hit = CastRay(GetNode().Position(), GetNode().Forward(), Infinity);
    lineRenderer->SetEnabled(hit.has_value());
    if (hit) DoGrapple(hit->point);
}

void GrappleEffect::DoGrapple(Vec3 point) {
    grapplePoint = point;
    scaledTimeOffset = spiralTimeOffset = 0;
    // A negative count would turn into a huge size in the cast, so it is raised to 0.
    lineRenderer->points.resize(static_cast<size_t>(std::max(Segments, 0)));
    lastGrappleTime = static_cast<float>(Time().Now() * NoiseSeedRate);
}

void GrappleEffect::StopGrapple() { lineRenderer->SetEnabled(false); }

Vec3 GrappleEffect::Stray(float share, float metres) const {
    const float phase = metres * Frequency - spiralTimeOffset;
    // With an offset of 0.25 and a phase of 0.9, the wave across reads the curve at 0.15 and the
    // one up at 0.9.
    const Vec2 wave{Curve.Evaluate(Repeat(phase + HorizontalOffset, 1)), Curve.Evaluate(Repeat(phase, 1))};
    const float seed = scaledTimeOffset - share * Scale + lastGrappleTime;
    const Vec2 noise{SignedNoise(seed, 0), SignedNoise(0, seed)};
    const float size = MagnitudeOverTime.Evaluate(scaledTimeOffset) * MagnitudeOverDistance.Evaluate(share);
    const Vec2 sway = (wave * Magnitude + noise * Strength) * size;
    const float sag = GravityOverDistance.Evaluate(share) * GravityOverTime.Evaluate(scaledTimeOffset) * Gravity;
    return GetNode().Right() * sway.x + GetNode().Up() * sway.y + Axis::Up * sag;
}

}  // namespace Dunvark
