/*
 * Provides the battle fixture that the widget and capture tests share. Start launches an arena
 * battle without soldiers, and AddUnit then places motionless units by hand, entering them in the
 * AI manager's table so that the game finds them like its own.
 */
#pragma once

#include "Engine/Assets/Layers.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/RigidBody.h"
#include "Game/GamePlay/AI/AIMgr.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GameTest.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {

// Adds nothing to its base, so no AI decides anything for it.
struct StandingUnit : CharacterBase {};

/// A battle in the arena in which nobody but the player moves.
class BattleWidgetsTest : public GameTest {
protected:
    using GameTest::GameTest;

    void Start(std::string_view mode, std::string_view vehicles = "tanks=0 helis=0") {
        SaveHelper::SetPlayerHasReadGuide();
        Play(fmt::format("battle {} Arena soldiers=0 {}\nwait 0.5", mode, vehicles));
    }

    /// Registered as an AI unit, but it only stands there.
    Ref<CharacterBase> AddUnit(CharacterTeam team, Vec3 position) {
        Node& node = world.Create("Unit");
        node.SetPosition(position);
        // Any team other than blue gets the red tag.
        node.SetTag(team == CharacterTeam::Blue ? Const::Tags::BlueAI : Const::Tags::RedAI);
        node.SetLayer(LayerByName("AIBody"));
        const Ref<CharacterBase> unit = node.Add<StandingUnit>();
        unit->UID = ++lastUID_;
        unit->Team = team;
        unit->SetCurHp(1);
        unit->BodyRootCollider = node.Add<BoxShape>();
        node.Add<RigidBody>()->SetKinematic(true);
        // Ids count up from 1 in each test, and an entry already under the same id would be
        // replaced; battles without soldiers leave these keys free.
        AIMgr::Instance().AllAIDic[unit->UID] = unit;
        return unit;
    }

private:
    int lastUID_ = 0;
};

}  // namespace Dunvark
