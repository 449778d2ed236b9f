#include "Game/GamePlay/Vehicle/HeliRotorController.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

namespace {

constexpr float FullTurn = 360;
constexpr float LargestStep = 33;  // degrees a frame; past 45, four blades seem to stand or turn backwards

}  // namespace

REGISTER_COMPONENT(HeliRotorController);

void HeliRotorController::DeclareFields(Fields& fields) {
    FIELD(RotarSpeed);
    FIELD(axis);
}

void HeliRotorController::OnFrame() {
    angle_ = Repeat(angle_ + std::min(RotarSpeed * Time().Delta(), LargestStep), FullTurn);
    GetNode().SetLocalRotation(AngleAxis(angle_, axis));
}

}  // namespace Dunvark
