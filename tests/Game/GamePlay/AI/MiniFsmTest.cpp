/*
 * Checks which changes of state a MiniFsm accepts, using actions that record their runs and one
 * that throws.
 */
#include <gtest/gtest.h>

#include "Game/GamePlay/AI/MiniFsm.h"

namespace Dunvark {
namespace {

constexpr FsmStateType Idle = FsmStateType::AI_Tank_Idle;
constexpr FsmStateType Attack = FsmStateType::AI_Tank_Attack;

TEST(MiniFsmTest, AnUpdateMayChangeStateButAnEnterMayNot) {
    MiniFsm fsm;
    std::string ran;
    fsm.AddState(
        Idle, [&] { ran += "enter "; }, [&] { fsm.ChangeState(Attack); }, [&] { ran += "exit "; });
    fsm.AddState(
        Attack, [&] { fsm.ChangeState(Idle); }, [&] { ran += "attack"; }, {});
    // Only one "enter" may result: the repeated Idle and the None leave no trace in the record.
    for (const FsmStateType state : {Idle, Idle, FsmStateType::None}) fsm.ChangeState(state);
    fsm.UpdateState();
    EXPECT_EQ(fsm.CurState(), Attack);
    fsm.UpdateState();
    EXPECT_EQ(ran, "enter exit attack");
}

TEST(MiniFsmTest, AnActionThatThrowsDoesNotLockIt) {
    MiniFsm fsm;
    fsm.AddState(Idle, [] { throw std::runtime_error("broken"); }, {}, {});
    EXPECT_ANY_THROW(fsm.ChangeState(Idle));
    // Attack was given no actions here, yet it must still become the current state.
    fsm.ChangeState(Attack);
    EXPECT_EQ(fsm.CurState(), Attack);
}

}  // namespace
}  // namespace Dunvark
