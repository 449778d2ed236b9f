/*
 * Lets a supply box heal the player or refill his ammunition, with a cooldown between servings and
 * a fixed lifetime. A contact with something outside the player's layer marks the box as landed,
 * and SpecialWeaponTrigger waits for that mark before it calls TriggerSpecialWeapon. A serving
 * that goes through ends in Serve, which starts the cooldown that both classes test.
 */
#include "Game/GamePlay/Equip/Weapon/SpecialWeaponLogic.h"

#include "Engine/Core/Fields.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scheduling/Timer.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/SoundMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

namespace {

constexpr float DisplayScale = 0.5f;
constexpr float HealVolume = 0.7f;

}  // namespace

REGISTER_COMPONENT(SpecialWeaponLogic);

void SpecialWeaponLogic::DeclareFields(Fields& fields) {
    FIELD(IsShowModel);
    FIELD(SpecialWeaponType);
    FIELD(CdTimeTrans);
    FIELD(FlyingRigidbody);
    FIELD(CooldownTime);
    FIELD(MaxDestroyTime);
}

void SpecialWeaponLogic::OnStart() {
    // Returns before the timer is set, so a display copy is not destroyed after MaxDestroyTime.
    if (IsShowModel) return BecomeDisplayCopy();
    // The lifetime counts from the start and not from the landing. With the default values, a box
    // first used at 5 s can serve again from 30 s and from 55 s, and is gone at 60 s.
    After(*this, MaxDestroyTime, [this] { GetNode().Destroy(); });
}

void SpecialWeaponLogic::BecomeDisplayCopy() {
    if (FlyingRigidbody) FlyingRigidbody->SetKinematic(true);
    if (const Ref<Node> model = GetNode().Find("Model")) model->SetLocalScale(Vec3(DisplayScale));
    ToolKit::Deactivate(CdTimeTrans);
    SetEnabled(false);
}

void SpecialWeaponLogic::OnFrame() {
    KeepUpright();
    ToolKit::SetActive(CdTimeTrans, IsInCooldown);
    if (!IsInCooldown || !CdTimeTrans || !GameHelper::PlayerMainCam) return;
    // The direction runs from the camera to the sign, so the sign's forward axis points away from
    // the viewer.
    CdTimeTrans->SetRotation(LookRotation(CdTimeTrans->Position() - GameHelper::PlayerMainCam->GetNode().Position()));
}

void SpecialWeaponLogic::KeepUpright() const {
    Node& node = GetNode();
    const Vec3 euler = node.LocalEuler();
    if (euler.x != 0 || euler.z != 0) node.SetLocalEuler({0, euler.y, 0});
}

void SpecialWeaponLogic::OnContactEnter(const Contact& contact) {
    // Contact with the player does not count as landing. The mark stays set here even if the box
    // is later knocked into the air.
    if (contact.other && contact.other->GetNode().Layer() != Const::PlayerLayer) IsLanded = true;
}

void SpecialWeaponLogic::TriggerSpecialWeapon(PlayerLogic& player) {
    if (IsInCooldown || player.IsDead()) return;
    if (SpecialWeaponType == Dunvark::SpecialWeaponType::HpBox && !player.IsFullHp()) {
        player.AddPlayerHp(PlayerLogic::AllHp);
        Serve("Heal", HealVolume, "已恢复生命值");
    } else if (SpecialWeaponType == Dunvark::SpecialWeaponType::AmmoBox) {
        const Ref<WeaponSlot> loadout = player.GetNode().Get<PlayerRootDataBind>()->weaponSlot;
        // Leaves before Serve, so a visit with full ammunition costs no cooldown; full health is
        // likewise ruled out above.
        if (!loadout || loadout->IsAllEquipedWeaponsAmmoFull()) return;
        loadout->RefillAllEquipedWeaponsAmmo();
        Serve("GetAmmo", 1, "已补充弹药");
    }
}

void SpecialWeaponLogic::Serve(std::string_view sound, float volume, std::string_view toast) {
    // Set at once, because the trigger asks again on each frame while the player stands near.
    IsInCooldown = true;
    After(*this, CooldownTime, [this] { IsInCooldown = false; });
    SoundMgr::Instance().PlaySfx(sound, volume);
    UIMgr::Instance().Toast(toast);
}

}  // namespace Dunvark
