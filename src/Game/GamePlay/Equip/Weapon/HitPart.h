#pragma once

#include "Engine/Core/EnumNames.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/IDamageable.h"

namespace Dunvark {

enum class HitPartType { Default, Head, Chest, Hips, Arm, Leg };
ENUM_NAMES(HitPartType, Default, Head, Chest, Hips, Arm, Leg);

/// Beside a shape: turns a bullet's hit on it into damage to the character at or above its node.
class HitPart : public Component {
public:
    HitPartType CurHitPartType = HitPartType::Default;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    /// `uid` and `damageTeam` are the shooter's.
    void TakeDamage(int damage, int uid, CharacterTeam damageTeam, DamageType damageType);

private:
    Ref<IDamageable> damageable;
};

}  // namespace Dunvark
