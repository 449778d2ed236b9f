#pragma once

#include "Engine/Core/LayerMask.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/SelfHealing.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class IDriveVehicle;
class PlayerRootDataBind;

/// One life of the player's soldier: his hit points, and the vehicle within his reach.
class PlayerLogic : public CharacterBase {
public:
    static constexpr int AllHp = -1;

    LayerMask PlayerCheckVehicleLayer;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void BeHit(int damage, int hitSourceCharacterUID, CharacterTeam damageTeam, DamageType damageType) override;
    /// Removing the body is up to the battle mode.
    void OnDead() override;
    void AddPlayerHp(int v);
    bool IsFullHp() const { return CurHp() >= MaxHp(); }

private:
    void SetUp();
    void OnPlayerSelfKill();
    void OnPlayerKillByDriveVehicleExplosive(int killSourceAIUID);
    bool IgnoresHit(CharacterTeam damageTeam) const;
    void Kill(int sourceUID);
    void LoseHp(int damage, int sourceUID);
    void PlayHitSound();
    Ref<IDriveVehicle> NearestVehicle() const;
    void RepairVehicle() const;

    Ref<PlayerRootDataBind> rootDataBind;
    float beHitSfxTimer = 0;  ///< s until he may cry out again
    SelfHealing healing_;
    EventListeners listeners_;
};

}  // namespace Dunvark
