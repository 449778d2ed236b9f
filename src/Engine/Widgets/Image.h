#pragma once

#include <optional>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Widgets/Graphic.h"

namespace Dunvark {

/// How the shown share of an image grows.
enum class ImageFill : uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
ENUM_NAMES(ImageFill, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise);

/// Vertical runs from the top down, horizontal from left to right.
enum class ImageGradient : uint8_t { None, Vertical, Horizontal };
ENUM_NAMES(ImageGradient, None, Vertical, Horizontal);

/// A sprite or, without one, a plain shape: a panel, a pill, a disc or a ring. Lengths are canvas units.
class Image final : public Graphic {
public:
    AssetRef<Sprite> sprite;
    bool preserveAspect = false;
    /// The edges of the sprite (left, top, right, bottom) that keep their size while the middle stretches.
    Vec4 slice{0};

    /// Of the plain shape. Counts as half the shorter side at most, so a large one makes a pill or a disc.
    float cornerRadius = 0;
    /// The width of the plain shape's rim. Without a `borderColor` the rim is all that is drawn, in `color`.
    float border = 0;
    std::optional<Color> borderColor;  ///< fades with the alpha of `color`

    ImageGradient gradient = ImageGradient::None;
    Color gradientTint;  ///< multiplies `color` at the gradient's end

    ImageFill fill = ImageFill::FromLeft;
    float fillStart = 0;  ///< degrees clockwise from the top, where a radial fill begins

    void DeclareFields(Fields& fields) override;
    Vec2 PreferredSize(float availableWidth) const override;

    /// The share that is shown, 0..1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount > 0 ? Clamp01(amount) : 0; }
    /// Gives the rectangle the sprite's own size; does nothing without a sprite.
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace Dunvark
