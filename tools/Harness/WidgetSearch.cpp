/*
 * Finds widgets and touch points for scripts, and when the direct query comes back empty asks
 * further questions only to word the Failure.
 */
#include "Harness/WidgetSearch.h"

#include "Engine/Host/Display.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Harness/Failure.h"

namespace Dunvark {

Node& RequireShown(std::string_view widget) {
    if (const Ref<Node> shown = Widgets().FindShown(widget)) return *shown;
    if (const Ref<Node> hidden = CurrentWorld().Find(widget, Hidden::Include)) {
        throw Failure("{} is hidden", hidden->Path());
    }
    throw Failure("there is no {} in scene {}", widget, Scenes().CurrentName());
}

Vec2 RequireTouchPoint(Node& node) {
    if (const auto point = Widgets().TouchPoint(node)) return *point;
    if (const Ref<Rect> rect = node.Get<Rect>()) {
        // Tests the middle of the visible part, so a widget half outside the screen is still
        // judged by what can be touched. If nothing is hit there, the last throw applies.
        const Area onScreen = rect->ScreenBounds().Intersection({Vec2(0), Screen().Size()});
        if (onScreen.IsEmpty()) throw Failure("{} is off screen", node.Path());
        const Ref<Node> hit = Widgets().HitTest(onScreen.Center());
        if (hit) throw Failure("a touch on {} lands on {}", node.Path(), hit->Path());
    }
    throw Failure("{} takes no touches", node.Path());
}

}  // namespace Dunvark
