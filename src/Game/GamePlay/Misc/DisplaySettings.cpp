/*
 * Hands saved display settings to the engine, with the render scale held between 0.5 and 1.
 */
#include "Game/GamePlay/Misc/DisplaySettings.h"

#include <algorithm>

#include "Engine/Core/Clock.h"
#include "Engine/Host/Display.h"
#include "Engine/Rendering/Graphics.h"
#include "Game/Save/SettingSaveData.h"

namespace Dunvark::DisplaySettings {

float ClampRenderScale(float scale) { return std::clamp(scale, MinRenderScale, MaxRenderScale); }

void Apply(const SettingSaveData& settings) {
    // Saved quality counts from 1 and the engine's from 0, so 3 becomes 2.
    Graphics().SetQuality(settings.QualityIdx - MinQuality);
    Graphics().SetRenderScale(ClampRenderScale(settings.RenderScale));
    Screen().SetVsync(false);
    Time().SetFrameRateCap(settings.MaxFps);
}

}  // namespace Dunvark::DisplaySettings
