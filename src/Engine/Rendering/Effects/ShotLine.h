#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Effects/Effect.h"

namespace Dunvark {

/// The visible flight of a shot whose hit is already known: a head that flies at a steady speed and leaves a fading
/// streak. With a short fade it is a tracer, with a long one a smoke trail.
class ShotLine : public Effect {
public:
    float fadeTime = 0.05f;    ///< s for which a place shows after the head has passed it
    Vec2 width{0.04f, 0.01f};  ///< m, at the head and where it vanishes
    Color color;
    float additive = 1;

    /// Each is cleared and then called once: when the head reaches the end of a line (a ray has none), and when
    /// nothing of the shot shows any more.
    std::function<void()> onArrived;
    std::function<void()> onCompleted;

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;
    void OnDisable() override;
    void Draw(EffectBatch& batch) const override;

    /// Speeds are m/s; the head starts `headStart` metres along its way.
    void DrawLine(Vec3 from, Vec3 to, float speed, float headStart);
    void DrawRay(Vec3 origin, Vec3 direction, float speed, float distance, float headStart, bool falls = false);

private:
    float Travelled() const;
    Vec3 PointAt(float distance) const;

    Ray ray_;
    float length_ = 0;
    float speed_ = 1;
    float headStart_ = 0;
    double startTime_ = 0;
    bool falls_ = false;
    bool flying_ = false;
    bool awaitsArrival_ = false;
};

}  // namespace Dunvark
