/*
 * Keys by which GoPoolTool tells its pools apart, with their names registered for lookup.
 */
#pragma once

#include "Engine/Core/EnumNames.h"

namespace Dunvark {

enum class GoPoolType {
    // The answer of GetImpactVfxByGoTag for an empty node; the pool managers make no pool for it.
    None,
    AISoldierOccupyMode,
    AudioSfx3D,
    NormalBullet,
    NormalBulletSmokeTrail,
    PlayerRPGBullet,
    PlayerGrenadeLauncherBullet,
    PlayerHeliCannonBullet,
    AIRPGBullet,
    AIGrenadeLauncherBullet,
    Vfx_ImpackDirt,
    Vfx_ImpackConcrete,
    Vfx_ImpackMetal,
    Vfx_ImpactBlood,
    Vfx_GenericExplosion,
    Vfx_BigExplosion,
    PlayerGrenade,
    Max
};
// Repeats the enumerators in their order, so a new type goes into both lists.
ENUM_NAMES(GoPoolType, None, AISoldierOccupyMode, AudioSfx3D, NormalBullet, NormalBulletSmokeTrail, PlayerRPGBullet,
           PlayerGrenadeLauncherBullet, PlayerHeliCannonBullet, AIRPGBullet, AIGrenadeLauncherBullet, Vfx_ImpackDirt,
           Vfx_ImpackConcrete, Vfx_ImpackMetal, Vfx_ImpactBlood, Vfx_GenericExplosion, Vfx_BigExplosion, PlayerGrenade,
           Max);

}  // namespace Dunvark
