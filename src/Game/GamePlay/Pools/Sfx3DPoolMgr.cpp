/*
 * Plays positional sounds through pooled sources. InitPool registers a pool whose objects come
 * from CreateSource, and both PlaySfx3D overloads end in taking a source and starting it there. A
 * source returns itself through the callback that CreateSource gives it.
 */
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"

#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Pools/AudioSourceSfx3D.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

void Sfx3DPoolMgr::InitPool() {
    template_ = GoPoolTool::LoadTemplate("As3D");
    // Looks the template up through the instance when a source is made, so a pool that outlives
    // ClearPool uses whatever template is loaded by then.
    const auto create = [] { return Instance().CreateSource(); };
    const auto show = [](Node& go) { go.SetActive(true); };
    const auto hide = [](Node& go) { go.SetActive(false); };
    GoPoolTool::CreatePool(GoPoolType::AudioSfx3D, create, show, hide, &Node::Destroy);
}

Ref<Node> Sfx3DPoolMgr::CreateSource() const {
    if (!template_) return {};
    const Ref<Node> go = Instantiate(*template_);
    // Set once, at creation, and good for every later trip through the pool. The template must
    // carry an AudioSourceSfx3D.
    go->Get<AudioSourceSfx3D>()->OnPlayEndCb = [go] { GoPoolTool::Return(GoPoolType::AudioSfx3D, go); };
    return go;
}

Ref<AudioSourceSfx3D> Sfx3DPoolMgr::GetSfx3DSource() {
    const Ref<Node> go = GoPoolTool::Get(GoPoolType::AudioSfx3D);
    return go ? go->Get<AudioSourceSfx3D>() : nullptr;
}

void Sfx3DPoolMgr::PlaySfx3D(const AssetRef<SoundClip>& clip, Vec3 pos, float minDis, float maxDis, float minPitch,
                             float maxPitch, float volumeMul, int priority) {
    if (!clip) return;
    if (const Ref<AudioSourceSfx3D> source = GetSfx3DSource()) {
        source->PlaySfx3D(clip, pos, minDis, maxDis, minPitch, maxPitch, volumeMul, priority);
    }
}

// The ranges hold the lower bound in x and the upper in y, for distance as for pitch.
void Sfx3DPoolMgr::PlaySfx3D(Vec3 pos, const AssetRef<WeaponPropertySObj>& weaponData, int priority) {
    if (!weaponData) return;
    const Vec2 hearing = weaponData->fireSoundHearRange;
    const Vec2 pitch = weaponData->fireSoundPitchRange;
    PlaySfx3D(weaponData->fireSoundClip, pos, hearing.x, hearing.y, pitch.x, pitch.y, weaponData->fireSoundVolumeMul,
              priority);
}

}  // namespace Dunvark
