#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

struct WidgetVertex {
    Vec2 position;  ///< screen pixels
    Vec2 texel;
    Rgba8 color;  ///< premultiplied
};

/// Keeps the points whose dot product with `normal` is at least `offset`.
struct HalfPlane {
    Vec2 normal{0};
    float offset = 0;
};

/// A widget's rectangle on the screen. Its own space is measured in pixels from its bottom left corner.
struct WidgetBox {
    Vec2 origin{0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    Vec2 size{0};
    Vec2 scale{1};  ///< pixels to a layout unit
    Vec2 clipMin{0};
    Vec2 clipMax{0};

    Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// Neither turned nor mirrored, and so able to line up with the pixels.
    bool IsUpright() const { return right.x > 0.999999f && up.y > 0.999999f; }
};

/// How a quad is coloured and cut, in the space of its box.
struct WidgetPaint {
    Color color;
    Color farColor = color;
    Vec2 gradient{0};  ///< the dot product of a point with this is its share of `farColor`
    std::array<HalfPlane, 2> cuts{};
};

/// The triangles of all widgets. They are clipped here, so that a whole screen is one draw.
class WidgetMesh {
public:
    void Clear() { vertices_.clear(); }
    /// `minTexel` shows at `min` and `maxTexel` at `max`.
    void AddQuad(const WidgetBox& box, const WidgetPaint& paint, Vec2 min, Vec2 max, Vec2 minTexel, Vec2 maxTexel);
    const std::vector<WidgetVertex>& Vertices() const { return vertices_; }

private:
    std::vector<WidgetVertex> vertices_;
};

}  // namespace Dunvark
