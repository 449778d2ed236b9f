#pragma once

#include <string_view>

#include "Engine/Core/EnumNames.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class PlayerLogic;
class RigidBody;

enum class SpecialWeaponType { None, AmmoBox, HpBox };
ENUM_NAMES(SpecialWeaponType, None, AmmoBox, HpBox);

/// A thrown supply box, which serves the player again and again until it vanishes.
class SpecialWeaponLogic : public Component, public IContactListener {
public:
    bool IsShowModel = false;  ///< a copy for display, which does nothing
    Dunvark::SpecialWeaponType SpecialWeaponType = Dunvark::SpecialWeaponType::None;
    Ref<Node> CdTimeTrans;  ///< the sign that shows during the cooldown
    Ref<RigidBody> FlyingRigidbody;
    float CooldownTime = 25;    ///< s
    float MaxDestroyTime = 60;  ///< s
    bool IsInCooldown = false;
    bool IsLanded = false;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;
    void OnContactEnter(const Contact& contact) override;

    /// Does nothing for a player who lacks nothing that the box holds.
    void TriggerSpecialWeapon(PlayerLogic& player);

private:
    void BecomeDisplayCopy();
    /// Turned only about the vertical, whatever knocked it over.
    void KeepUpright() const;
    void Serve(std::string_view sound, float volume, std::string_view toast);
};

}  // namespace Dunvark
