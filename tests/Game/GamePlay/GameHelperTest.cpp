/*
 * Pins down the arithmetic of damage and of turning towards a target. Both are plain calls on
 * static helpers, so the small engine fixture is enough and no scene is loaded.
 */
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/MyFramework/Core/ToolKit.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

// Deriving from IDriveVehicle is all that sets it apart from a soldier when blast damage is worked
// out.
class PlainVehicle : public CharacterBase, public IDriveVehicle {};

using GameHelperTest = EngineTest;

TEST_F(GameHelperTest, DifficultyScalesDamageAndTruncates) {
    // Factors of 0.75 and 1.25 turn 10 into 7.5 and 12.5, cut to 7 and 12. An unknown difficulty
    // leaves the damage alone, and 0 counts as 1 there, though an easy 1 still ends as 0.
    for (const auto& [difficulty, damage, taken] :
         {std::tuple{0, 1, 0}, {0, 10, 7}, {1, 10, 10}, {2, 10, 12}, {5, 10, 10}, {5, 0, 1}}) {
        GameHelper::CurGameBattleConfigData.Difficulty = difficulty;
        EXPECT_EQ(GameHelper::GetDamageByDifficulty(damage, false), taken) << difficulty;
        EXPECT_EQ(GameHelper::GetDamageByDifficulty(damage, true), damage);
    }
}

TEST_F(GameHelperTest, BlastsDoHalfToSoldiersRoundedToEven) {
    const Ref<CharacterBase> soldier = world.Create("Soldier").Add<CharacterBase>();
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. A damage of 1 would round to
    // 0 but is kept at 1.
    for (const auto& [damage, taken] : {std::pair{5, 2}, {7, 4}, {1, 1}}) {
        EXPECT_EQ(GameHelper::GetExplosiveDamageByTarget(damage, soldier, true), taken);
    }
    EXPECT_EQ(GameHelper::GetExplosiveDamageByTarget(300, world.Create("Tank").Add<PlainVehicle>(), true), 300);
    EXPECT_EQ(GameHelper::GetExplosiveDamageByTarget(300, soldier, false), 300);
}

using ToolKitTest = EngineTest;

TEST_F(ToolKitTest, TurnsTheShortWayAndStaysLevel) {
    Node& node = world.Create("Node");
    node.SetLocalEuler({0, 350, 0});
    // The way from 350 to 10 leads up through 360, and the result is not wrapped back.
    EXPECT_NEAR(ToolKit::LerpEulerAngle(node, {0, 10, 0}, 1).y, 370, 0.01f);
    Node& target = world.Create("Target");
    // Both nodes are in the same place, so there is no direction to turn to and the heading must
    // stay.
    ToolKit::LookAtTarget(node, target, 1);
    EXPECT_NEAR(node.Euler().y, 350, 0.01f);
    target.SetPosition({3, 9, 0});
    ToolKit::LookAtTarget(node, target, 1);
    // The height of 9 is ignored; otherwise x would be about 0.32.
    EXPECT_NEAR(node.Forward().x, 1, 0.001f);
}

}  // namespace
}  // namespace Dunvark
