#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Line;

/// The hook's rope: the Line on its node, which spirals out to a point and pulls taut.
class GrappleEffect : public Component {
public:
    float Speed = 3;          ///< rope time a second
    float SpiralSpeed = 4;    ///< waves for each unit of rope time
    float DistanceSpeed = 2;  ///< full lengths for each unit of rope time
    float Gravity = 0.5f;     ///< m of sag
    int Segments = 100;
    Vec2 Magnitude{1};               ///< m; of the waves across and up
    float Frequency = 0.5f;          ///< waves a metre
    float HorizontalOffset = 0.25f;  ///< waves by which the one across leads
    float Strength = 0.5f;           ///< m of noise
    float Scale = 0.25f;             ///< how much the noise changes along the rope
    Dunvark::Curve Curve;            ///< one wave, over 0..1; it repeats
    // Over rope time, or from the launcher (0) to the head (1).
    Dunvark::Curve MagnitudeOverTime;
    Dunvark::Curve MagnitudeOverDistance;
    Dunvark::Curve GravityOverDistance;
    Dunvark::Curve GravityOverTime;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    /// Late, so that the rope starts at the launcher however the view has moved in this frame.
    void OnLateFrame() override;

    /// Shoots the rope at whatever is ahead of the node, or hides it if nothing is.
    void DoGrapple();
    void DoGrapple(Vec3 point);
    void StopGrapple();
    void SetGrapplePoint(Vec3 point) { grapplePoint = point; }

private:
    /// How far the rope strays from the straight line, at `share` of its length and `metres` from the launcher.
    Vec3 Stray(float share, float metres) const;

    Ref<Line> lineRenderer;
    Vec3 grapplePoint{0};
    float scaledTimeOffset = 0;  ///< rope time
    float spiralTimeOffset = 0;
    float lastGrappleTime = 0;  ///< seeds the noise
};

}  // namespace Dunvark
