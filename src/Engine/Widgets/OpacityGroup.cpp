/*
 * Works its alpha and touch gate into a widget state: opacity multiplies, and touches already
 * turned off stay off.
 */
#include "Engine/Widgets/OpacityGroup.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(OpacityGroup);

void OpacityGroup::DeclareFields(Fields& fields) {
    fields("alpha", alpha_);
    FIELD(takesTouches);
    FIELD(interactable);
}

void OpacityGroup::Affect(WidgetState& state) const {
    state.opacity *= alpha_;
    state.takesTouches &= takesTouches;
}

}  // namespace Dunvark
