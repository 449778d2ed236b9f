#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Game/GamePlay/Pools/GoPoolType.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Node;
class Template;

/// The pooled bullet impacts and explosions. An effect's z axis is the normal of the surface.
class VfxPoolMgr : public SingletonBase<VfxPoolMgr> {
public:
    static constexpr float EffectSeconds = 5;

    void InitPool();
    /// The pools themselves go with GoPoolTool::ClearAllPools.
    void ClearPool() { templates_.clear(); }

    GoPoolType GetImpactVfxByGoTag(Ref<Node> hitTrans) const;
    /// Serves explosions too. The effect goes back by itself.
    void SpawnImpackVfx(GoPoolType type, Vec3 position, Quat rotation);

private:
    std::vector<AssetRef<Template>> templates_;
};

}  // namespace Dunvark
