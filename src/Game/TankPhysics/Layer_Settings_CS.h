#pragma once

#include "Engine/Core/LayerMask.h"

namespace Dunvark::Maruvel::Dravik {

/// The layers that a tank's parts lie on, and the masks of its rays. The numbers match Settings/Layers.
struct Layer_Settings_CS {
    static constexpr int Ignore_Rays_Layer = 2;
    static constexpr int Wheels_Layer = 9, Reinforce_Layer = 10, Body_Layer = 11, Bullet_Layer = 12;
    static constexpr int Armor_Collider_Layer = 13, Extra_Collider_Layer = 14;
    static constexpr int maxLayersNum = 14;

    /// What stops a shell or the camera rig's ray.
    static constexpr LayerMask Layer_Mask = ~(LayerMask::Of(Ignore_Rays_Layer) | LayerMask::Of(Reinforce_Layer) |
                                              LayerMask::Of(Bullet_Layer) | LayerMask::Of(Extra_Collider_Layer));
    /// What a lock-on or an aim can rest on: wheels too are left out.
    static constexpr LayerMask Aiming_Layer_Mask = Layer_Mask & ~LayerMask::Of(Wheels_Layer);
    /// What counts as ground under a hull.
    static constexpr LayerMask Anti_Slipping_Layer_Mask =
        ~(LayerMask::Of(Ignore_Rays_Layer) | LayerMask::Of(Reinforce_Layer) | LayerMask::Of(Body_Layer) |
          LayerMask::Of(Extra_Collider_Layer));
    static constexpr LayerMask Detect_Body_Layer_Mask = LayerMask::Of(Body_Layer);

    /// The collision matrix is data (Settings/Collisions), so there is nothing to set here.
    static void Layers_Collision_Settings() {}
};

static_assert(static_cast<int>(Layer_Settings_CS::Layer_Mask.bits) == -21509);
static_assert(static_cast<int>(Layer_Settings_CS::Aiming_Layer_Mask.bits) == -22021);
static_assert(static_cast<int>(Layer_Settings_CS::Anti_Slipping_Layer_Mask.bits) == -19461);
static_assert(Layer_Settings_CS::Detect_Body_Layer_Mask.bits == 2048);

}  // namespace Dunvark::Maruvel::Dravik
