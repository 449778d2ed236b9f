#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Light and weather. The defaults are a clear morning.
struct Atmosphere {
    Vec3 sunDirection{0.52f, -0.72f, 0.46f};  ///< the way the light travels
    Color sunColor{1, 0.90f, 0.70f};
    float sunStrength = 0.6f;
    Color skyLight{0.66f, 0.70f, 0.80f};     ///< falls on what faces up
    Color groundLight{0.63f, 0.60f, 0.57f};  ///< falls on what faces down
    Color zenithColor{0.24f, 0.51f, 0.89f};
    Color horizonColor{0.78f, 0.87f, 0.95f};  ///< also the colour of the haze
    float clouds = 1;                         ///< opacity
    float hazeStart = 30;                     ///< m
    float hazeEnd = 560;                      ///< m; nothing shows through beyond
    float shadowDistance = 70;                ///< m; 0 for no shadows

    void DeclareFields(Fields& fields);
};

/// Gives a scene its atmosphere. The one enabled last holds.
class Environment : public EngineComponent, public Atmosphere {
public:
    void DeclareFields(Fields& fields) override { Atmosphere::DeclareFields(fields); }
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dunvark
