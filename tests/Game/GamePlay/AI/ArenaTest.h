/*
 * Sets up an open arena battle for AI tests and hands out pooled soldiers with differing freedom
 * to act. The constructor fills the shared battle config, loads the arena and then initialises the
 * soldier and bullet pools. Spawn takes a soldier from the pool and places it, Post builds on
 * Spawn, and Dummy builds on Post, each step taking away more of what the soldier can do.
 */
#pragma once

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/AI/AIHumanSoldier_OccupyMode.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/AI/AIWeaponLogic.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Pools/NormalBulletPoolMgr.h"
#include "Game/GamePlay/Pools/OtherBulletPoolMgr.h"
#include "Game/GameTest.h"

namespace Dunvark {

/// Real soldiers on open ground, without a mode's controller: with no point to take, they head for the origin.
class ArenaTest : public GameTest {
protected:
    using Soldier = Ref<AIHumanSoldier_OccupyMode>;
    static constexpr CharacterTeam Blue = CharacterTeam::Blue;
    static constexpr CharacterTeam Red = CharacterTeam::Red;

    ArenaTest() {
        config.GameMode = GameMode::OccupyMode;
        config.PlayerChooseTeam = Blue;
        config.Difficulty = NormalDifficulty;
        // Comes after the config is filled, so that whatever the arena creates already finds mode,
        // team and difficulty set.
        Instantiate(*Assets().Require<Template>("AI/Arena"));
        ai.InitPool();
        NormalBulletPoolMgr::Instance().InitPool();
        OtherBulletPoolMgr::Instance().InitPool();
    }

    Soldier Spawn(CharacterTeam team, Vec3 position, float yaw = 0) {
        const Soldier soldier = ai.GetAISoldierFromPool(team);
        soldier->GetNode().SetPose(position, AngleAxis(yaw, Axis::Up));
        return soldier;
    }

    /// One who does not walk.
    Soldier Post(CharacterTeam team, Vec3 position, float yaw = 0) {
        const Soldier soldier = Spawn(team, position, yaw);
        soldier->NavAgent()->speed = 0;
        return soldier;
    }

    /// One who only takes hits, and a great many.
    Soldier Dummy(CharacterTeam team, Vec3 position) {
        const Soldier soldier = Post(team, position);
        soldier->SetEnabled(false);
        soldier->NavAgent()->SetEnabled(false);
        // Maximum and current health start equal, so DamageTaken reads 0 before the first hit and
        // 30 once health is down to 99970.
        soldier->SetMaxHp(DummyHp);
        soldier->SetCurHp(DummyHp);
        return soldier;
    }

    static int DamageTaken(Soldier soldier) { return soldier->MaxHp() - soldier->CurHp(); }
    static AIWeaponLogic& WeaponsOf(Soldier soldier) { return *soldier->GetNode().GetInChildren<AIWeaponLogic>(); }

    static constexpr int DummyHp = 100000;
    GameBattleConfigData& config = GameHelper::CurGameBattleConfigData;
    AIMgr& ai = AIMgr::Instance();
};

}  // namespace Dunvark
