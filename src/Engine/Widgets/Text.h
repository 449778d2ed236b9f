#pragma once

#include <string>
#include <tuple>

#include "Engine/Rendering/Text/TextLayout.h"
#include "Engine/Widgets/Graphic.h"

namespace Dunvark {

/// Writing in a rectangle, which it may overflow. Lengths are canvas units. Takes no touches unless told to.
class Text final : public Graphic {
public:
    Text() { takesTouches = false; }

    std::string text;  ///< UTF-8
    TextStyle style;   ///< its members are fields of the component itself in data
    float outline = 0;
    Vec2 shadow{0};                     ///< the offset of a copy drawn beneath
    Color outlineColor{0, 0, 0, 0.7f};  ///< of the shadow too; fades with the alpha of `color`

    void DeclareFields(Fields& fields) override;
    Vec2 PreferredSize(float availableWidth) const override;

    /// The text arranged in a box of that size.
    const TextLayout& ArrangedIn(Vec2 box) const { return drawn_.Update(text, style, box); }

private:
    /// Arranges again only when something has changed.
    class CachedLayout {
    public:
        const TextLayout& Update(const std::string& text, const TextStyle& style, Vec2 box);

    private:
        std::tuple<std::string, TextStyle, Vec2> arranged_{{}, {}, Vec2(0)};
        TextLayout layout_;
    };

    mutable CachedLayout drawn_;
    /// A rectangle that fits its text asks for both in every frame.
    mutable CachedLayout unbounded_;
    mutable CachedLayout bounded_;
};

}  // namespace Dunvark
