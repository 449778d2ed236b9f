/*
 * Keeps a running average of the frame time and writes its inverse as the frame rate, in a font
 * sized to the screen. It uses unscaled time, so slowing or freezing the game does not distort the
 * figure.
 */
#include "Game/UI/Other/FpsCounter.h"

#include <fmt/format.h>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Host/Display.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {
namespace {

constexpr float SmoothingShare = 0.1f;
constexpr int FontPercentOfScreenHeight = 2;

}  // namespace

REGISTER_COMPONENT(FpsCounter);

void FpsCounter::DeclareFields(Fields& fields) { FIELD(showFps); }

void FpsCounter::OnFrame() {
    Text& label = *GetNode().Get<Text>();
    label.SetEnabled(showFps);
    if (!showFps) return;
    // Each frame closes a tenth of the gap. As the average starts at 0, the first readings are too
    // high: a first frame of 0.02 s gives 0.002, or about 500.
    deltaTime += (Time().UnscaledDelta() - deltaTime) * SmoothingShare;
    // Whole-number arithmetic: a height of 1080 gives 21 pixels.
    const int pixels = Screen().Height() * FontPercentOfScreenHeight / 100;
    label.style.size = static_cast<float>(pixels) / Canvas::PixelsPerUnit();
    if (deltaTime > 0) label.text = fmt::format("FPS：{0}", static_cast<int>(1 / deltaTime));
}

}  // namespace Dunvark
