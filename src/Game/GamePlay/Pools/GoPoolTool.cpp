/*
 * Keeps one object pool per GoPoolType for the whole process. A type needs CreatePool or
 * InitCommonGoPool first: without a pool, Get gives nothing and Return does nothing. Returned
 * objects are put under the pool's own idle node, and that parent tells them from the objects in
 * use.
 */
#include "Game/GamePlay/Pools/GoPoolTool.h"

#include <array>

#include "Engine/Core/ObjectPool.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Engine/Rendering/Effects/Trail.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"

namespace Dunvark {

namespace {

using NodePool = ObjectPool<Ref<Node>>;

struct Pool {
    std::optional<NodePool> objects;
    Ref<Node> idleParent;
};

// Indexed by the enum's value; the extra element gives Max itself a slot.
std::array<Pool, static_cast<size_t>(GoPoolType::Max) + 1> poolsDic;

Pool& PoolOf(GoPoolType type) { return poolsDic.at(static_cast<size_t>(type)); }

// Wraps an action so that it may be missing, and so that it is not run on an object that is
// already gone.
NodePool::Action SkippingEmpty(GoPoolTool::Action action) {
    return [action = std::move(action)](const Ref<Node>& go) {
        if (go && action) action(*go);
    };
}

void ResetEffects(Node& root) {
    root.ForEachNode(Hidden::Include, [](const Node& node) {
        for (const auto& component : node.Components()) {
            if (auto* particles = dynamic_cast<ParticleSystem*>(component.get())) {
                particles->Stop();
                particles->Clear();
            } else if (auto* trail = dynamic_cast<Trail*>(component.get())) {
                trail->Clear();
            }
        }
    });
}

}  // namespace

void GoPoolTool::CreatePool(GoPoolType poolType, std::function<Ref<Node>()> create, Action onGet, Action onRelease,
                            Action onDestroy, int maxIdle) {
    // None never gets a pool, so Get and Return do nothing for it.
    if (poolType == GoPoolType::None) return;
    Pool& pool = PoolOf(poolType);
    // A second call for the same type keeps the first pool with its actions and limit; it only
    // replaces an idle node that no longer exists.
    if (!pool.objects) {
        pool.objects.emplace(NodePool::Settings{.create = std::move(create),
                                                .onGet = SkippingEmpty(std::move(onGet)),
                                                .onRelease = SkippingEmpty(std::move(onRelease)),
                                                .onDestroy = SkippingEmpty(std::move(onDestroy)),
                                                .maxIdle = static_cast<size_t>(maxIdle),
                                                .checkDoubleReturn = CheckOnReturnExsitInPool});
    }
    if (!pool.idleParent) pool.idleParent = &CurrentWorld().Create("Pool_" + std::string(EnumName(poolType)));
}

void GoPoolTool::InitCommonGoPool(GoPoolType poolType, const AssetRef<Template>& source,
                                  bool resetParticleAndTrailOnPoolCycle) {
    const auto create = [source] { return source ? Instantiate(*source) : nullptr; };
    // Showing an object replays the effects that start by themselves.
    const auto show = [](Node& go) { go.SetActive(true); };
    // Clears the effects before hiding, so that old particles and trails do not show up when the
    // object is used again.
    const auto hide = [=](Node& go) {
        if (resetParticleAndTrailOnPoolCycle) ResetEffects(go);
        go.SetActive(false);
    };
    CreatePool(poolType, create, show, hide, &Node::Destroy);
}

Ref<Node> GoPoolTool::Get(GoPoolType poolType) {
    std::optional<NodePool>& objects = PoolOf(poolType).objects;
    if (!objects) return {};
    Ref<Node> go;
    // Passes over objects that were destroyed while idle.
    while (!go && objects->IdleCount() > 0) go = objects->Get();
    // With none idle the pool makes a new object, which is still empty if the create function gave
    // none.
    if (!go) go = objects->Get();
    // Return takes an object under the idle node for one already returned, so it must leave that
    // node here.
    if (go) go->SetParent(nullptr);
    return go;
}

void GoPoolTool::Return(GoPoolType poolType, Ref<Node> go) {
    Pool& pool = PoolOf(poolType);
    // CreatePool sets up the objects and the idle node together, so checking the node also covers
    // types without a pool.
    if (!go || !pool.idleParent || go->Parent() == pool.idleParent) return;
    // The parent marks it as idle, also to a second return from one of its own callbacks.
    go->SetParent(pool.idleParent);
    pool.objects->Release(go);
}

void GoPoolTool::ClearAllPools() {
    for (Pool& pool : poolsDic) {
        // Empties the slot first, so that a destroy action calling back into this class finds no
        // pool. The type must be created again before further use.
        Pool cleared = std::exchange(pool, {});
        if (cleared.objects) cleared.objects->Clear();
    }
}

AssetRef<Template> GoPoolTool::LoadTemplate(std::string_view name) {
    return ResMgr::Instance().Load<Template>(ResMgr::GetPoolGoPrefabPath(name));
}

}  // namespace Dunvark
