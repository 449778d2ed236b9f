#pragma once

#include <vector>

#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

/// A supply station of the occupation mode: a zone that refills the player's vehicles, once per cooldown.
class VehicleAmmoNode final : public Component, public IContactListener {
public:
    /// Every one that is enabled.
    static inline std::vector<Ref<VehicleAmmoNode>> ActiveNodes;

    CharacterTeam SupplyTeam = CharacterTeam::Blue;  ///< White serves everybody
    Ref<Node> ReloadingTipTrans;                     ///< shown during the cooldown; a sign that faces the camera
    float CooldownSeconds = 60;
    float EnemySupplyDenyHintInterval = 1.5f;  ///< s

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { std::erase(ActiveNodes, Ref(this)); }
    void OnZoneEnter(Shape& other) override { Supply(other); }
    void OnZoneStay(Shape& other) override { Supply(other); }

private:
    void Supply(const Shape& shape);
    void Deny();
    void SetCoolingDown(bool coolingDown);

    bool isInCooldown = false;
    double nextEnemySupplyDenyHintTime = 0;
};

}  // namespace Dunvark
