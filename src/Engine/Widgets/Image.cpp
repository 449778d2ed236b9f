/*
 * Declares an image's fields and takes its size from the sprite; a plain shape asks for no room.
 */
#include "Engine/Widgets/Image.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Image);

void Image::DeclareFields(Fields& fields) {
    Graphic::DeclareFields(fields);
    FIELD(sprite);
    FIELD(preserveAspect);
    FIELD(slice);
    FIELD(cornerRadius);
    FIELD(border);
    FIELD(borderColor);
    FIELD(gradient);
    FIELD(gradientTint);
    FIELD(fill);
    FIELD(fillStart);
    fields("fillAmount", fillAmount_);
}

Vec2 Image::PreferredSize(float) const { return sprite ? sprite->NativeSize() : Vec2(0); }

void Image::SetNativeSize() {
    // SetSize stores an offset from the span of the anchors, so a stretched image still follows
    // later changes of its parent.
    if (sprite) GetRect().SetSize(sprite->NativeSize());
}

}  // namespace Dunvark
