/*
 * Pools the impact and explosion effects and picks the impact that suits a hit node. A caller asks
 * GetImpactVfxByGoTag for a type and passes it to SpawnImpackVfx, which places the effect and
 * starts its timed return.
 */
#include "Game/GamePlay/Pools/VfxPoolMgr.h"

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Pools/GoAutoRelease.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"

namespace Dunvark {

namespace {

struct PooledEffect {
    GoPoolType type;
    std::string_view templateName;
    // Passed on as resetParticleAndTrailOnPoolCycle; set for the explosions only.
    bool resets;
};

constexpr PooledEffect PooledEffects[] = {
    {GoPoolType::Vfx_ImpackDirt, "ImpactDirtVfx", false},
    {GoPoolType::Vfx_ImpackConcrete, "ImpactConcreteVfx", false},
    {GoPoolType::Vfx_ImpackMetal, "ImpactMetalVfx", false},
    {GoPoolType::Vfx_ImpactBlood, "ImpactBloodVfx", false},
    {GoPoolType::Vfx_GenericExplosion, "GenericExplosionVfx", true},
    {GoPoolType::Vfx_BigExplosion, "BigExplosionVfx", true},
};

}  // namespace

void VfxPoolMgr::InitPool() {
    templates_.clear();
    for (const PooledEffect& effect : PooledEffects) {
        templates_.push_back(GoPoolTool::LoadTemplate(effect.templateName));
        GoPoolTool::InitCommonGoPool(effect.type, templates_.back(), effect.resets);
    }
}

GoPoolType VfxPoolMgr::GetImpactVfxByGoTag(Ref<Node> hitTrans) const {
    using namespace Const::Tags;
    // None has no pool here, so SpawnImpackVfx then shows nothing.
    if (!hitTrans) return GoPoolType::None;
    const std::string& tag = hitTrans->Tag();
    if (tag == DirtItem) return GoPoolType::Vfx_ImpackDirt;
    if (tag == MetalItem) return GoPoolType::Vfx_ImpackMetal;
    if (tag == Player || tag == BlueAI || tag == RedAI) {
        // Vehicles can bear the same tags as characters, so the component decides between metal
        // and blood.
        return hitTrans->Get<IDriveVehicle>() ? GoPoolType::Vfx_ImpackMetal : GoPoolType::Vfx_ImpactBlood;
    }
    // Concrete stands in for every tag not named above.
    return GoPoolType::Vfx_ImpackConcrete;
}

void VfxPoolMgr::SpawnImpackVfx(GoPoolType type, Vec3 position, Quat rotation) {
    const Ref<Node> effect = GoPoolTool::Get(type);
    if (!effect) return;
    effect->SetPose(position, rotation);
    // Added on the first use and found again on later ones. It is told the type so that the effect
    // returns to the pool it came from.
    effect->GetOrAdd<GoAutoRelease>()->StartRelease(EffectSeconds, type);
}

}  // namespace Dunvark
