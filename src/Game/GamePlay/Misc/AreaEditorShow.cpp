/*
 * Draws a unit square or circle around the node when it starts and leaves the node's scale to
 * stretch it to the area's size.
 */
#include "Game/GamePlay/Misc/AreaEditorShow.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/EditorLines.h"

namespace Dunvark {
namespace {

constexpr Color OutlineColor{1, 0, 1, 0.8f};
// A scale of 20 thus puts the edge 10 m from the centre.
constexpr float Half = 0.5f;

}  // namespace

REGISTER_COMPONENT(AreaEditorShow);

void AreaEditorShow::DeclareFields(Fields& fields) { FIELD(shape); }

void AreaEditorShow::OnStart() {
    if (shape == AreaShape::Circle) {
        EditorLines::Circle(GetNode(), Half, OutlineColor);
    } else {
        // The first corner comes again at the end to close the outline.
        EditorLines::Path(GetNode(),
                          {{-Half, 0, -Half}, {Half, 0, -Half}, {Half, 0, Half}, {-Half, 0, Half}, {-Half, 0, -Half}},
                          OutlineColor);
    }
}

}  // namespace Dunvark
