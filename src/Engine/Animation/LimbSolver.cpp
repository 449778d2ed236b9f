/*
 * Bends a limb of three bones towards a target for one frame at a time. Solve records each bone's
 * rotation before and after the bend, and Undo uses both to put the limb back before the next
 * animation.
 */
#include "Engine/Animation/LimbSolver.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/TwoBoneSolve.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(LimbSolver);

void LimbSolver::DeclareFields(Fields& fields) {
    FIELD(bones);
    FIELD(target);
    FIELD(hint);
    fields("positionWeight", positionWeight_);
    fields("rotationWeight", rotationWeight_);
}

void LimbSolver::OnEnable() { Animations().Add(*this); }

void LimbSolver::OnDisable() {
    Animations().Remove(*this);
    // Once removed, the solver gets no more calls from the system, so it has to take back its last
    // bend itself.
    Undo();
}

void LimbSolver::Solve() {
    if (!target || (PositionWeight() == 0 && RotationWeight() == 0)) return;
    // All three rotations are recorded before the solve starts to turn the bones.
    for (size_t i = 0; i < bones.size(); ++i) changes_[i] = {bones[i], bones[i]->LocalRotation()};
    SolveTwoBones(*bones[0], *bones[1], *bones[2],
                  {.position = target->Position(),
                   .rotation = target->Rotation(),
                   .positionWeight = PositionWeight(),
                   .rotationWeight = RotationWeight(),
                   .hint = hint ? std::optional(hint->Position()) : std::nullopt,
                   .hintWeight = PositionWeight()});
    // The rotation is read back from the bone, so the exact comparison in Undo is made against
    // what the node really holds.
    for (Change& change : changes_) change.after = change.bone->LocalRotation();
}

void LimbSolver::Undo() {
    // A bone that someone has turned since keeps that rotation.
    for (auto& [bone, before, after] : changes_) {
        if (bone && bone->LocalRotation() == after) bone->SetLocalRotation(before);
        // Clearing the bone makes a second Undo without a solve in between do nothing.
        bone = nullptr;
    }
}

}  // namespace Dunvark
