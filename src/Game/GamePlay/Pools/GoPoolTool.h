#pragma once

#include <functional>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Ref.h"
#include "Game/GamePlay/Pools/GoPoolType.h"

namespace Dunvark {

class Node;
class Template;

/// The pools of whatever a battle spawns often. Idle objects wait below a root named "Pool_" and the type.
class GoPoolTool {
public:
    /// Never called with an empty reference; may be left empty.
    using Action = std::function<void(Node&)>;

    static constexpr int DefaultMaxIdle = 10000;
    /// Whether a pool searches its idle objects on every return. Off, as Return already refuses an idle object.
    static constexpr bool CheckOnReturnExsitInPool = false;

    /// A type that has a pool keeps it, and its actions.
    static void CreatePool(GoPoolType poolType, std::function<Ref<Node>()> create, Action onGet, Action onRelease,
                           Action onDestroy, int maxIdle = DefaultMaxIdle);
    /// A pool of copies of `source`, shown while they are out.
    static void InitCommonGoPool(GoPoolType poolType, const AssetRef<Template>& source,
                                 bool resetParticleAndTrailOnPoolCycle = false);
    /// The latest returned object or a new one, as a root. Empty without a pool or a template.
    static Ref<Node> Get(GoPoolType poolType);
    /// Does nothing for an object that is idle already, or once the pool's scene is gone.
    static void Return(GoPoolType poolType, Ref<Node> go);
    /// Destroys the idle objects; those that are out are left alone.
    static void ClearAllPools();

    /// From the folder of pooled templates; null when it is missing.
    static AssetRef<Template> LoadTemplate(std::string_view name);
};

}  // namespace Dunvark
