/*
 * Measures and arranges text through caches. PreferredSize and ArrangedIn both go through
 * CachedLayout::Update, which lays out again only when the text, style or box differs from the
 * last.
 */
#include "Engine/Widgets/Text.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Text);

void Text::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    FIELD(text);
    fields("size", style.size);
    fields("bold", style.bold);
    fields("align", style.align);
    fields("wrap", style.wrap);
    fields("lineSpacing", style.lineSpacing);
    fields("letterSpacing", style.letterSpacing);
    fields("minSize", style.minSize);
    FIELD(outline);
    FIELD(shadow);
    FIELD(outlineColor);
}

Vec2 Text::PreferredSize(float availableWidth) const {
    // Separate caches, so that asking for both widths in turn does not evict either.
    CachedLayout& cache = IsFinite(availableWidth) ? bounded_ : unbounded_;
    return cache.Update(text, style, {availableWidth, Infinity}).Extent();
}

const TextLayout& Text::CachedLayout::Update(const std::string& text, const TextStyle& style, Vec2 box) {
    // The tie holds references, so an unchanged text is compared without being copied.
    if (const auto wanted = std::tie(text, style, box); wanted != arranged_) {
        layout_.Arrange(text, style, box);
        arranged_ = wanted;
    }
    return layout_;
}

}  // namespace Dunvark
