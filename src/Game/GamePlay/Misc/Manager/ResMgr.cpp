/*
 * Builds asset paths from short names and loads what lies there through the cache behind Load. The
 * path getters only format a string, while the icon, clip and weapon property getters also load,
 * so a second request for the same name comes from the cache. LoadAndIns and LoadAsyncAndIns add
 * one more step and turn a loaded template into a node.
 */
#include "Game/GamePlay/Misc/Manager/ResMgr.h"

#include <fmt/format.h>

#include "Engine/Audio/SoundClip.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"

namespace Dunvark {

namespace {

// Nothing but the folder is added to the name, so Click in Sound/Sfx gives
// RuntimeLoad/Sound/Sfx/Click.
std::string PathIn(std::string_view folder, std::string_view name) {
    return fmt::format("RuntimeLoad/{}/{}", folder, name);
}

// A template that did not load comes out as an empty node, so callers must test the result.
Ref<Node> InstanceOf(const AssetRef<Template>& source) { return source ? Instantiate(*source) : Ref<Node>(); }

}  // namespace

Ref<Node> ResMgr::LoadAndIns(std::string_view resPath) { return InstanceOf(Load<Template>(resPath)); }

void ResMgr::LoadAsyncAndIns(std::string_view resPath, std::function<void(Ref<Node>)> cb, Owner owner) {
    // The callback moves into the lambda because the load can end frames after this call has
    // returned. It also runs after a failed load, with an empty node.
    LoadAsync<Template>(
        resPath, [cb = std::move(cb)](const AssetRef<Template>& source) { cb(InstanceOf(source)); }, owner);
}

void ResMgr::ClearRes() {
    // The cache holds references of its own, so it must be emptied first, or its assets would
    // still count as used. A path that failed before gets a new try.
    resCacheDic.clear();
    Assets().UnloadUnused();
}

std::string ResMgr::GetUIPrefabPath(std::string_view name) { return PathIn("Prefab/UI", name); }

std::string ResMgr::GetPlayerFpArmPrefabPath(std::string_view name) { return PathIn("Prefab/PlayerFpArm", name); }

std::string ResMgr::GetPlayerFpWeaponPrefabPath(std::string_view name) { return PathIn("Prefab/PlayerFpWeapon", name); }

std::string ResMgr::GetWeaponModelPrefabPath(std::string_view name) { return PathIn("Prefab/WeaponModel", name); }

std::string ResMgr::GetWeaponAttachmentPrefabPath(std::string_view name) {
    return PathIn("Prefab/WeaponAttachment", name);
}

std::string ResMgr::GetPoolGoPrefabPath(std::string_view name) { return PathIn("Prefab/Pool", name); }

std::string ResMgr::GetAIVehicleGoPrefabPath(std::string_view name) { return PathIn("Prefab/Vehicle/AI", name); }

std::string ResMgr::GetPlayerVehicleGoPrefabPath(std::string_view name) {
    return PathIn("Prefab/Vehicle/Player", name);
}

std::string ResMgr::GetWeaponIconPath(std::string_view name) { return PathIn("Sprite/Icons/Weapons", name); }

std::string ResMgr::GetMapIconPath(std::string_view name) { return PathIn("Sprite/Icons/Maps", name); }

std::string ResMgr::GetPlayerActionMarkSpritePath(std::string_view spriteName) {
    return PathIn("Sprite/PlayerActionMark", spriteName);
}

std::string ResMgr::GetSfxPath(std::string_view name) { return PathIn("Sound/Sfx", name); }

std::string ResMgr::GetBgmPath(std::string_view name) { return PathIn("Sound/Bgm", name); }

AssetRef<Sprite> ResMgr::GetWeaponAttachmentIcon(std::string_view attachmentName) {
    return Load<Sprite>(PathIn("Sprite/Icons/Attachment", attachmentName));
}

AssetRef<SoundClip> ResMgr::GetSfxClip(std::string_view clipName) { return Load<SoundClip>(GetSfxPath(clipName)); }

AssetRef<SoundClip> ResMgr::GetBgmClip(std::string_view bgmName) { return Load<SoundClip>(GetBgmPath(bgmName)); }

AssetRef<WeaponPropertySObj> ResMgr::GetWeaponPropertySObj(std::string_view weaponName) {
    return Load<WeaponPropertySObj>(PathIn("SOData/Weapon/WeaponProperty", weaponName));
}

}  // namespace Dunvark
