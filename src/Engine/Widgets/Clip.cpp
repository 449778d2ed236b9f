/*
 * Applies the widget's bounds as a clip to the passed state.
 */
#include "Engine/Widgets/Clip.h"

#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(Clip);

void Clip::Affect(WidgetState& state) const { state.ClipToBounds(); }

}  // namespace Dunvark
