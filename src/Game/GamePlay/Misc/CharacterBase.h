#pragma once

#include "Engine/Scene/Component.h"
#include "Game/GamePlay/Misc/IDamageable.h"

namespace Dunvark {

class Shape;

// Unit ids that no AI unit has; those count up from 1.
inline constexpr int NoUID = 0;
inline constexpr int PlayerUID = -1;  ///< his vehicles' too
inline constexpr int SelfKillUID = -999;

/// The base of every fighting unit. What a hit does is up to the subclass.
class CharacterBase : public Component, public IDamageable {
public:
    int UID = NoUID;
    CharacterTeam Team = CharacterTeam::White;
    bool IsPaused = false;  ///< once the match is over
    bool IsUnHitable = false;
    Ref<Shape> BodyRootCollider;  ///< what capture points test
    Ref<Node> BodyMidTrans;       ///< what the AI looks for and aims at

    int MaxHp() const final { return maxHp_; }
    void SetMaxHp(int hitPoints) final { maxHp_ = hitPoints; }
    int CurHp() const final { return curHp_; }
    void SetCurHp(int hitPoints) final { curHp_ = hitPoints; }
    bool IsDead() const final { return curHp_ <= 0; }
    float CurHpRate() const final { return maxHp_ == 0 ? 0 : static_cast<float>(curHp_) / static_cast<float>(maxHp_); }

    void BeHit(int /*damage*/, int /*hitSourceCharacterUID*/, CharacterTeam, DamageType) override {}
    virtual void OnHpRestore(int /*restorValue*/) {}
    void OnDead() override {}
    virtual void OnPause() {}

protected:
    /// No unit is hurt by its own team, or while it is dead or paused.
    bool IgnoresHitsFrom(CharacterTeam damageTeam) const { return IsDead() || IsPaused || damageTeam == Team; }

private:
    int maxHp_ = 0;
    int curHp_ = 0;
};

}  // namespace Dunvark
