#pragma once

#include "Engine/Core/LayerMask.h"

namespace Dunvark::Maruvel::Dravik {

struct Layer_Settings_CS {
    static constexpr int Ignore_Rays_Layer = 2, Reinforce_Layer = 10, Body_Layer = 11, Extra_Collider_Layer = 14;
    static constexpr int Bullet_Layer = 12;
    /// What stops a ray.
    static constexpr LayerMask Layer_Mask{
        ~(1u << Ignore_Rays_Layer | 1u << Reinforce_Layer | 1u << Bullet_Layer | 1u << Extra_Collider_Layer)};
    /// What counts as ground under a hull.
    static constexpr LayerMask Anti_Slipping_Layer_Mask{
        ~(1u << Ignore_Rays_Layer | 1u << Reinforce_Layer | 1u << Body_Layer | 1u << Extra_Collider_Layer)};
};

}  // namespace Dunvark::Maruvel::Dravik
