/*
 * Opens panels from the templates under `UI/Host/`, closes them from a button or a timer, and
 * keeps at most one passing notice on the screen. Closing always goes through one function, which
 * hides the node before it destroys it.
 */
#include "Engine/Host/Private/HostPanels.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {
namespace {

constexpr std::string_view NoticeName = "StoreNotice";
constexpr float NoticeSeconds = 3;

}  // namespace

Node& OpenHostPanel(std::string_view name) {
    Node& panel = *Instantiate(*Assets().Require<Template>("UI/Host/" + std::string(name)));
    panel.SurviveSceneChanges();
    return panel;
}

void CloseHostPanel(Node& panel) {
    panel.SetActive(false);
    panel.Destroy();
}

void CloseHostPanelOnTap(Node& panel, std::string_view button, std::function<void()> then) {
    panel.FindDescendant(button)->Get<Button>()->onClick.Connect(panel, [&panel, then = std::move(then)] {
        CloseHostPanel(panel);
        then();
    });
}

void ShowHostNotice(std::string text) {
    // The earlier notice is found by its node's name, so it goes at once even with time left on
    // its timer.
    if (const Ref<Node> earlier = CurrentWorld().Find(NoticeName)) CloseHostPanel(*earlier);
    Node& notice = OpenHostPanel(NoticeName);
    notice.GetInChildren<Text>()->text = std::move(text);
    const auto close = [&notice] { CloseHostPanel(notice); };
    // The notice owns its timer, and the time is real time, not game time.
    After(notice, NoticeSeconds, close, TimeBase::Real);
}

}  // namespace Dunvark
