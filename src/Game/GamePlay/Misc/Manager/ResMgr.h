#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scheduling/Routine.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Node;
class SoundClip;
class Sprite;
struct WeaponPropertySObj;

/// Loads what no scene places. A path is tried once: its asset, or its failure, is kept for the process.
class ResMgr : public SingletonBase<ResMgr> {
public:
    /// Null when the asset is missing or broken, or when the path was first loaded as another kind.
    template <class T>
    AssetRef<T> Load(std::string_view resPath) {
        auto cached = resCacheDic.find(resPath);
        if (cached == resCacheDic.end()) {
            cached = resCacheDic.emplace(resPath, Resource{&KindOf<T>, Assets().Load<T>(resPath)}).first;
        }
        return cached->second.kind == &KindOf<T> ? std::static_pointer_cast<const T>(cached->second.asset) : nullptr;
    }

    /// Calls back at once for a cached path, otherwise in a later frame unless `owner` is gone by then.
    template <class T>
    void LoadAsync(std::string_view resPath, std::function<void(AssetRef<T>)> cb, Owner owner = NoOwner) {
        StartTagged(LoadRoutine<T>(std::string(resPath), std::move(cb)), "LoadAsync", owner);
    }

    /// A new root made from the template; empty when that does not load.
    Ref<Node> LoadAndIns(std::string_view resPath);
    void LoadAsyncAndIns(std::string_view resPath, std::function<void(Ref<Node>)> cb, Owner owner = NoOwner);
    /// Forgets every path, and lets the engine free the assets that nothing uses any more.
    void ClearRes();

    static std::string GetUIPrefabPath(std::string_view name);
    static std::string GetPlayerFpArmPrefabPath(std::string_view name);
    static std::string GetPlayerFpWeaponPrefabPath(std::string_view name);
    static std::string GetWeaponModelPrefabPath(std::string_view name);
    static std::string GetWeaponAttachmentPrefabPath(std::string_view name);
    static std::string GetPoolGoPrefabPath(std::string_view name);
    static std::string GetAIVehicleGoPrefabPath(std::string_view name);
    static std::string GetPlayerVehicleGoPrefabPath(std::string_view name);
    static std::string GetWeaponIconPath(std::string_view name);
    static std::string GetMapIconPath(std::string_view name);
    static std::string GetPlayerActionMarkSpritePath(std::string_view spriteName);
    static std::string GetSfxPath(std::string_view name);
    static std::string GetBgmPath(std::string_view name);

    AssetRef<Sprite> GetWeaponAttachmentIcon(std::string_view attachmentName);
    AssetRef<SoundClip> GetSfxClip(std::string_view clipName);
    AssetRef<SoundClip> GetBgmClip(std::string_view bgmName);
    AssetRef<WeaponPropertySObj> GetWeaponPropertySObj(std::string_view weaponName);

private:
    struct Resource {
        const AssetKind* kind;
        AssetRef<void> asset;
    };

    template <class T>
    Routine LoadRoutine(std::string resPath, std::function<void(AssetRef<T>)> cb) {
        if (!resCacheDic.contains(resPath)) {
            const AssetRequest<T> request = Assets().LoadAsync<T>(resPath);
            while (!request.IsDone()) co_yield Wait::NextFrame();
        }
        cb(Load<T>(resPath));
    }

    std::map<std::string, Resource, std::less<>> resCacheDic;
};

}  // namespace Dunvark
