#pragma once

#include <array>

namespace Dunvark {

struct QualityLevel {
    float errorPixels;  ///< how far a plainer model may differ from the full one
    int shadowMapSize;  ///< 0 for no shadows
    int samples;        ///< per pixel; 0 for no multisampling
};

inline constexpr std::array<QualityLevel, 3> QualityLevels{{{2.5f, 0, 0}, {1.5f, 2048, 0}, {0.7f, 3072, 4}}};

}  // namespace Dunvark
