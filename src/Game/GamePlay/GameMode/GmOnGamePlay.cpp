/*
 * Looks up debug keys in a constant table and runs the action of a key when it is pressed.
 * OnCreate reads the editor mode once, and OnFrame leaves early without it. A new key needs only a
 * new row in the table.
 */
#include "Game/GamePlay/GameMode/GmOnGamePlay.h"

#include "Engine/Core/Clock.h"
#include "Engine/Host/Application.h"
#include "Engine/Input/InputState.h"
#include "Engine/Scene/ComponentType.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/MyFramework/Core/Dispatcher.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/Save/SaveHelper.h"

namespace Dunvark {
namespace {

constexpr int Grant = 1000;
constexpr float FastTimeScale = 10;
constexpr float SlowTimeScale = 0.1f;

// The action is a plain function pointer, so a lambda in the table must capture nothing.
struct TestKey {
    Key key;
    void (*action)();
};

constexpr TestKey TestKeys[] = {
    {Key::F1, [] { Time().SetScale(1); }},
    {Key::F2, [] { Time().SetScale(FastTimeScale); }},
    {Key::F3, [] { Time().SetScale(SlowTimeScale); }},
    // Saving announces the changed amounts.
    {Key::F5, [] { SaveHelper::ChangePlayerGold(Grant, true); }},
    {Key::F6, [] { SaveHelper::ChangePlayerGem(Grant, true); }},
    {Key::F7, [] { SaveHelper::ChangePlayerExp(Grant); }},
    {Key::K, [] { Dispatcher::TriggerEvent(EventCode::OnPlayerSelfKill); }},
    {Key::MouseMiddle, [] { InputMgr::Instance().SetCursorVisible(!Input().IsCursorVisible()); }},
};

}  // namespace

REGISTER_COMPONENT(GmOnGamePlay);

void GmOnGamePlay::OnCreate() { isEditor = App().IsEditor(); }

void GmOnGamePlay::OnFrame() {
    if (!isEditor) return;
    // The loop does not stop at a match: F1 and F2 pressed in the same frame both act, in table
    // order, and leave the time scale at 10.
    for (const auto& [key, action] : TestKeys) {
        if (Input().WasPressed(key)) action();
    }
}

}  // namespace Dunvark
