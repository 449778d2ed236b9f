#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class AudioSourceSfx3D;
class Node;
class SoundClip;
class Template;
struct WeaponPropertySObj;

/// The pooled positional sounds. Each goes back by itself when its clip has ended.
class Sfx3DPoolMgr : public SingletonBase<Sfx3DPoolMgr> {
public:
    /// When voices run out the lower number wins.
    static constexpr int PlayerPriority = 100;
    static constexpr int DefaultPriority = 128;

    void InitPool();
    /// The pool itself goes with GoPoolTool::ClearAllPools.
    void ClearPool() { template_ = nullptr; }

    /// Empty outside a battle.
    Ref<AudioSourceSfx3D> GetSfx3DSource();
    /// Distances are in metres.
    void PlaySfx3D(const AssetRef<SoundClip>& clip, Vec3 pos, float minDis = 1.5f, float maxDis = 150,
                   float minPitch = 1, float maxPitch = 1, float volumeMul = 1, int priority = DefaultPriority);
    /// The weapon's shot.
    void PlaySfx3D(Vec3 pos, const AssetRef<WeaponPropertySObj>& weaponData, int priority = DefaultPriority);

private:
    Ref<Node> CreateSource() const;

    AssetRef<Template> template_;
};

}  // namespace Dunvark
