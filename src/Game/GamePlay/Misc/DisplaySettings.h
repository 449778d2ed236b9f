#pragma once

namespace Dunvark {

struct SettingSaveData;

/// The settings that the engine applies, for the launcher and the settings screen alike.
namespace DisplaySettings {

inline constexpr int MinFps = 30;
inline constexpr int MaxFps = 120;
inline constexpr int MinQuality = 1;
inline constexpr int MaxQuality = 3;
inline constexpr float MinRenderScale = 0.5f;
inline constexpr float MaxRenderScale = 1;

float ClampRenderScale(float scale);
/// Quality, render scale and frame cap. Vertical sync goes off, so that the cap alone sets the pace.
void Apply(const SettingSaveData& settings);

}  // namespace DisplaySettings
}  // namespace Dunvark
