#pragma once

#include <functional>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Physics/Queries.h"
#include "Game/GamePlay/Pools/GoPoolType.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Camera;
class CharacterBase;
class ShotLine;
class Template;
struct WeaponPropertySObj;

/// Fires every ray bullet. One ray decides the hit at once; a pooled tracer and smoke trail then fly to it.
/// Outside a battle, with no pools, nothing is fired.
class NormalBulletPoolMgr : public SingletonBase<NormalBulletPoolMgr> {
public:
    /// Runs when the tracer arrives, by when the shooter and the hit's shape and nodes may be gone.
    using HitCallback = std::function<void(const Hit&)>;

    void InitPool();
    /// The pools themselves go with GoPoolTool::ClearAllPools.
    void ClearPool() { tracerTemplate_ = smokeTrailTemplate_ = nullptr; }

    /// Through the centre of the camera's view. The shot passes through the shapes at or below `shooter`.
    void SpawnOneBullet(Ref<Node> muzzle, bool isAim, const AssetRef<WeaponPropertySObj>& data, HitCallback onHit,
                        Ref<Camera> camera, Ref<Node> shooter = {});
    /// At the target's middle, or straight ahead without one.
    void SpawnOneBullet_AIWeapon(Ref<Node> muzzle, Ref<CharacterBase> hitTarget,
                                 const AssetRef<WeaponPropertySObj>& data, HitCallback onHit, float aiSpreadFactor,
                                 Ref<Node> shooter = {});

    /// To be added to a unit direction.
    static Vec3 GetBulletSpreadDir(bool isAiming, const WeaponPropertySObj& data);
    /// Of the tracers, in m/s.
    static float GetFinalSpeed(const WeaponPropertySObj& data);
    /// How far a tracer at `speed` goes in a frame: the most that it may start ahead.
    static float CalculateStroboscopicOffset(float speed);

    /// A tracer, or a smoke trail, from its pool; empty when there is none.
    static Ref<ShotLine> GetInsBullet();
    static Ref<ShotLine> GetInsBulletSmokeTrail();
    /// A line that has faded goes back to its pool.
    static void OnBulletCompleted(GoPoolType pool, Ref<Node> sender);

private:
    AssetRef<Template> tracerTemplate_;
    AssetRef<Template> smokeTrailTemplate_;
};

}  // namespace Dunvark
