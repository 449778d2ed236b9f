/*
 * Turns the node each frame by speed times elapsed seconds, about an axis in its own space: 90
 * degrees a second for 0.5 s adds 45 degrees.
 */
#include "Engine/Animation/RotorSpinner.h"

#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(RotorSpinner);

void RotorSpinner::DeclareFields(Fields& fields) {
    FIELD(RotarSpeed);
    FIELD(axis);
}

void RotorSpinner::OnFrame() {
    if (RotarSpeed == 0) return;
    GetNode().SetLocalRotation(GetNode().LocalRotation() * AngleAxis(RotarSpeed * Time().Delta(), axis));
}

}  // namespace Dunvark
