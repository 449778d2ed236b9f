/*
 * Compares what is on the screen now with what is expected, and throws a Failure that tells what
 * was there instead. No check here runs a frame, so one that may need time to come true is
 * repeated through Until, which catches that Failure and tries again after a frame.
 */
#include <fmt/ranges.h>

#include "Engine/Host/Png.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Text.h"
#include "Engine/Widgets/WidgetSystem.h"
#include "Game/UI/Other/TipMsgNode.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"
#include "Harness/WidgetSearch.h"

namespace Dunvark {

void Driver::ExpectScene(std::string_view name) const {
    if (Scenes().CurrentName() != name) throw Failure("the scene is {}", Scenes().CurrentName());
}

// The node found is not needed; RequireShown throws if there is none.
void Driver::ExpectShown(std::string_view widget) const { RequireShown(widget); }

void Driver::ExpectHidden(std::string_view widget) const {
    if (const Ref<Node> shown = Widgets().FindShown(widget)) throw Failure("{} is shown", shown->Path());
}

void Driver::ExpectText(std::string_view widget, std::string_view text) const {
    Node& node = RequireShown(widget);
    std::vector<std::string> found;
    for (const Ref<Text>& label : node.GetAllInChildren<Text>()) {
        // A hidden label neither matches nor appears in the message, even inside a shown widget.
        if (!Widgets().IsShown(label->GetNode())) continue;
        // One label with exactly this text is enough, whatever the others read.
        if (label->text == text) return;
        found.push_back(label->text);
    }
    if (found.empty()) throw Failure("{} shows no text", node.Path());
    // The separator closes one quote and opens the next, so labels A and B come out as "A", "B".
    throw Failure("{} reads \"{}\"", node.Path(), fmt::join(found, "\", \""));
}

void Driver::ExpectToast(std::string_view text) const {
    std::vector<std::string> found;
    // A toast counts from the moment it is raised, before it has faded in.
    for (const Ref<TipMsgNode>& toast : CurrentWorld().GetAll<TipMsgNode>()) {
        for (const Ref<Text>& label : toast->GetNode().GetAllInChildren<Text>()) {
            // A part of the text is enough here, unlike in ExpectText.
            if (label->text.find(text) != std::string::npos) return;
            found.push_back(label->text);
        }
    }
    if (found.empty()) throw Failure("there is no toast");
    throw Failure("the toasts read \"{}\"", fmt::join(found, "\", \""));
}

void Driver::Screenshot(const std::filesystem::path& file) const { SavePng(Graphics().Capture(), file); }

}  // namespace Dunvark
