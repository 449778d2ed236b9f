#include "Engine/Rendering/Effects/EffectBatch.h"

namespace Dunvark {
namespace {

constexpr float MinRibbonPixels = 1.5f;
constexpr float BillboardBulge = 0.35f;  // of its size

}  // namespace

void EffectBatch::Begin(Vec3 eye, Quat eyeRotation, float pixelAngle) {
    eye_ = eye;
    eyeRotation_ = eyeRotation;
    eyeForward_ = eyeRotation * Axis::Forward;
    pixelAngle_ = pixelAngle;
    quads_.clear();
}

void EffectBatch::AddBillboard(Vec3 center, float size, float spin, Color color, const EffectLook& look) {
    const float depth = DepthOf(center);
    if (size < depth * pixelAngle_ || depth <= 0) return;
    // Smoke that the camera flies into thins out instead of filling the screen and popping away.
    color.a *= InverseLerp(0.3f * size, size, depth);
    // Drawn where the front of its ball would be, at the same size on screen, so that the ground cuts less of it off.
    const float nearer = std::max(1 - BillboardBulge * size / depth, 0.5f);
    const size_t index = quads_.size();
    AddPlate(eye_ + (center - eye_) * nearer, eyeRotation_ * AngleAxis(spin, Axis::Forward), Vec2(size * nearer), color,
             look);
    // Sorted by its true place, or large puffs would always hide small ones.
    if (index < quads_.size()) quads_[index].depth = depth;
}

void EffectBatch::AddPlate(Vec3 center, Quat rotation, Vec2 size, Color color, const EffectLook& look) {
    const Vec3 right = rotation * Axis::Right * (size.x / 2);
    const Vec3 up = rotation * Axis::Up * (size.y / 2);
    Add({center - right - up, center + right - up, center - right + up, center + right + up}, color, color, look);
}

void EffectBatch::AddRibbon(std::span<const RibbonPoint> points, const EffectLook& look) {
    if (points.size() < 2) return;
    const auto halfWidth = [&](size_t i) {
        const RibbonPoint& point = points[i];
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i > 0 ? i - 1 : 0].position;
        const float width = std::max(point.width, DepthOf(point.position) * pixelAngle_ * MinRibbonPixels);
        return Normalized(Cross(along, point.position - eye_)) * (width / 2);
    };
    Vec3 side = halfWidth(0);
    for (size_t i = 1; i < points.size(); ++i) {
        const RibbonPoint& from = points[i - 1];
        const RibbonPoint& to = points[i];
        const Vec3 nextSide = halfWidth(i);
        Add({from.position - side, from.position + side, to.position - nextSide, to.position + nextSide}, from.color,
            to.color, look);
        side = nextSide;
    }
}

void EffectBatch::Add(const std::array<Vec3, 4>& corners, Color bottom, Color top, const EffectLook& look) {
    const bool inFront = std::ranges::any_of(corners, [&](Vec3 corner) { return DepthOf(corner) > 0; });
    const float depth = DepthOf((corners[0] + corners[3]) * 0.5f);
    if (!inFront || !IsFinite(depth) || (bottom.a <= 0 && top.a <= 0)) return;
    quads_.push_back({corners, Rgba8::From(bottom), Rgba8::From(top), look, depth});
}

std::span<const EffectQuad> EffectBatch::Sorted() {
    std::ranges::sort(quads_, std::greater(), &EffectQuad::depth);
    return quads_;
}

}  // namespace Dunvark
