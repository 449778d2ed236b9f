#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"
#include "Harness/Range/RangeTarget.h"

namespace Dunvark {

/// The real player on the firing range, facing the near target.
class WeaponTest : public GameTest {
protected:
    void EnterRange(const std::string& mainWeapon = "M4") {
        SaveHelper::SaveEquipedWeapon(WeaponIndexType::MainWeapon, mainWeapon);
        driver.LoadScene("FiringRange");
        RunSeconds(1);
        player = world.Get<PlayerRootDataBind>();
        slot = player->weaponSlot;
        target = world.Find("NearTarget")->Get<RangeTarget>();
    }

    WeaponBase& Weapon() const { return *slot->nowUsingWeapon; }
    Node& Eyes() const { return player->weaponCam->GetNode(); }
    int DamageTaken() const { return target->MaxHp() - target->CurHp(); }

    /// Moves the target so that the point `lift` above the joint `part` lies on the line of sight.
    void PutInSights(std::string_view part, float lift, float distance) const {
        Node& body = target->GetNode();
        body.SetRotation(NoRotation);  // from behind, his arms do not cover his chest
        const Vec3 point = body.FindDescendant(part)->Position() + Axis::Up * lift;
        body.SetPosition(body.Position() + Eyes().Position() + Eyes().Forward() * distance - point);
    }

    /// A block of concrete whose face is `distance` before the eyes.
    void BuildWall(float distance) const {
        const Vec3 center = Eyes().Position() + Axis::Forward * (distance + 0.5f);
        Instantiate(*Assets().Require<Template>("Range/Block"), center, NoRotation)->SetLocalScale({8, 8, 1});
    }

    Ref<PlayerRootDataBind> player;
    Ref<WeaponSlot> slot;
    Ref<RangeTarget> target;
};

}  // namespace Dunvark
