#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

/// The outlines that the effect shader draws by itself, so that all effects share one draw.
enum class EffectShape : uint8_t { Glow, Puff, Disc, Chip, Star, Ring, Ribbon, Picture };
ENUM_NAMES(EffectShape, Glow, Puff, Disc, Chip, Star, Ring, Ribbon, Picture);

struct EffectLook {
    EffectShape shape = EffectShape::Glow;
    float additive = 0;  ///< 0 covers what is behind, 1 only adds light
    float variant = 0;   ///< 0..1; tells one puff from the next
    std::shared_ptr<const Bitmap> picture;
};

struct EffectQuad {
    std::array<Vec3, 4> corners;  ///< bottom left, bottom right, top left, top right
    Rgba8 bottomColor;
    Rgba8 topColor;
    EffectLook look;
    float depth;  ///< m in front of the eye
};

struct RibbonPoint {
    Vec3 position;
    float width;  ///< m
    Color color;
};

/// The quads of every effect that one camera sees.
class EffectBatch {
public:
    /// `pixelAngle` is the height in metres that one pixel covers at a distance of one metre.
    void Begin(Vec3 eye, Quat eyeRotation, float pixelAngle);

    /// A square that faces the camera, turned by `spin` degrees.
    void AddBillboard(Vec3 center, float size, float spin, Color color, const EffectLook& look);
    /// A rectangle in the xy plane of `rotation`.
    void AddPlate(Vec3 center, Quat rotation, Vec2 size, Color color, const EffectLook& look);
    /// A band through the points that turns its face to the camera and is never thinner than a pixel.
    void AddRibbon(std::span<const RibbonPoint> points, const EffectLook& look);

    Vec3 Eye() const { return eye_; }
    Quat EyeRotation() const { return eyeRotation_; }

    /// Farthest first.
    std::span<const EffectQuad> Sorted();

private:
    void Add(const std::array<Vec3, 4>& corners, Color bottom, Color top, const EffectLook& look);
    float DepthOf(Vec3 point) const { return Dot(point - eye_, eyeForward_); }

    Vec3 eye_{0};
    Vec3 eyeForward_{0};
    Quat eyeRotation_ = NoRotation;
    float pixelAngle_ = 0;
    std::vector<EffectQuad> quads_;
};

}  // namespace Dunvark
