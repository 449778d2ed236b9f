#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Tween.h"

namespace Dunvark {

class OpacityGroup;
class Rect;
class Text;

/// One pooled toast. Lengths are canvas units and times real seconds.
class TipMsgNode final : public Component {
public:
    void OnCreate() override;

    void PlaceAt(float yOffset);
    /// A colour that cannot be read is transparent black.
    void SetMsgData(std::string_view content, std::string_view colorHex);
    /// Fades in, stays, slides away and goes back to the pool.
    void TweenShowNode(float fadeTo1Duration, float showingDelay, float disappearDelay);
    /// Makes room for a newer toast.
    void SqueezeMove(float addYOffset, float offsetMoveDuration);

private:
    /// Along one axis only, so that a toast can be pushed up while it slides away.
    Tween MoveBy(int axis, float distance, float seconds);

    Ref<Text> label_;
    Ref<Rect> rectOffset;
    Ref<OpacityGroup> cg;
    Tween squeeze_;
};

}  // namespace Dunvark
