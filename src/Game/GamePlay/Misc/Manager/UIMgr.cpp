/*
 * Makes screens and pop-up windows from templates and decides which screen shows. Open screens
 * stand in openedUIList, with the front one last; a full-screen one hides a full-screen one before
 * it, and closing a screen shows the last one left. Pop-ups are not listed but found by node name
 * below their own layer. CheckComponents has to run before a layer is used, as it looks up those
 * that are null.
 */
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/UI/Other/GeneralConfirmUIArg.h"

namespace Dunvark {
namespace {

/// Logs a template that has no screen component.
Ref<UIBase> ScreenOf(const Node& node) {
    const Ref<UIBase> screen = node.Get<UIBase>();
    if (!screen) Log::Error("未在UI物体上找到UI控制脚本");
    return screen;
}

bool IsFullScreen(const Node& node) {
    const Ref<UIBase> screen = node.Get<UIBase>();
    return screen && screen->IsFullScreenUI();
}

}  // namespace

Ref<Node> UIMgr::Make(std::string_view name, Ref<Node> parent) {
    const std::string path = fmt::format("RuntimeLoad/Prefab/UI/{}", name);
    const AssetRef<Template> source = ResMgr::Instance().Load<Template>(path);
    // Callers use the node unchecked, so a missing template throws instead of giving null.
    if (!source) throw std::runtime_error(fmt::format("cannot load the template {}", path));
    const Ref<Node> node = Instantiate(*source, parent);
    // GetUI and ClosePopWindow find nodes by this name.
    node->SetName(std::string(name));
    return node;
}

Ref<Node> UIMgr::UIRoot() {
    if (!uiRoot) uiRoot = CurrentWorld().FindWithTag(Const::Tags::UIRoot);
    if (!uiRoot) uiRoot = Make("UIRoot", {});
    return uiRoot;
}

Ref<Canvas> UIMgr::MainCanvas() { return UIRoot()->Find("UICanvas")->Get<Canvas>(); }

Ref<Node> UIMgr::TipsRoot() {
    CheckComponents();
    return tipsLayer_;
}

void UIMgr::CheckComponents() {
    if (!panelLayer_) panelLayer_ = UIRoot()->Find("UICanvas/PanelLayer");
    if (!popWindowLayer_) popWindowLayer_ = UIRoot()->Find("UICanvas/PopWindowLayer");
    // The toast layer sits on a canvas of its own that outlives scenes, so it is made only while
    // there is none.
    if (tipsLayer_) return;
    const Ref<Node> popCanvas = Make("PopCanvas", {});
    popCanvas->SurviveSceneChanges();
    tipsLayer_ = popCanvas->Find("TipsLayer");
}

Ref<Node> UIMgr::GetUI(std::string_view uiName) const {
    for (const Ref<Node> node : openedUIList) {
        if (node && node->Name() == uiName) return node;
    }
    return {};
}

void UIMgr::OpenUI(std::string_view uiName, const std::any& data, int oder) {
    CheckComponents();
    ClearNullUI();
    if (const Ref<Node> opened = GetUI(uiName)) {
        CheckHideLastOpenedFullScreenUI(IsFullScreen(*opened));
        opened->SetActive(true);
        BringToFront(opened);
        return;
    }
    // The order is the name of a child, which the panel layer must have: the default 1 picks the
    // child called 1.
    Node& layer = *panelLayer_->Find(std::to_string(oder));
    const Ref<Node> node = Make(uiName, &layer);
    if (const Ref<UIBase> screen = ScreenOf(*node)) {
        // Must come before BringToFront, while the back of the list is still the screen that gets
        // covered.
        CheckHideLastOpenedFullScreenUI(screen->IsFullScreenUI());
        // A screen that fails half-way is listed all the same, so that it can be closed.
        screen->Guard([&] { screen->OnOpen(data); });
    }
    // A node without a screen component is listed too, so CloseUI can find it.
    BringToFront(node);
}

void UIMgr::BringToFront(Ref<Node> screen) {
    screen->MakeLastSibling();
    // Erasing first keeps one entry for each screen: A, B, C becomes B, C, A when A comes to the
    // front.
    std::erase(openedUIList, screen);
    openedUIList.push_back(screen);
}

void UIMgr::CheckHideLastOpenedFullScreenUI(bool isCurOpenedUIFullScreen) {
    if (!isCurOpenedUIFullScreen || openedUIList.empty()) return;
    const Ref<Node> last = openedUIList.back();
    // Only the last screen is looked at, so a full-screen one further back stays as it is.
    if (!last || !last->IsActive() || !IsFullScreen(*last)) return;
    last->SetActive(false);
    last->Get<UIBase>()->OnHide();
}

void UIMgr::OpenPopWindow(std::string_view uiName, const std::any& data) {
    CheckComponents();
    const Ref<Node> node = Make(uiName, popWindowLayer_);
    if (const Ref<UIBase> screen = ScreenOf(*node)) screen->OnOpen(data);
    node->MakeLastSibling();
}

void UIMgr::CloseUI(std::string_view uiTypeName) {
    CheckComponents();
    ClearNullUI();
    if (const Ref<Node> opened = GetUI(uiTypeName)) {
        // Unlisted before ShowLastOpenedUI, which takes the back of the list for the screen to
        // show.
        std::erase(openedUIList, opened);
        opened->Destroy();
        ShowLastOpenedUI();
    } else if (popWindowLayer_) {
        ClosePopWindow(uiTypeName);
    }
}

void UIMgr::ShowLastOpenedUI() {
    // A screen that is still active was not covered and gets no OnShow. CloseUI has already
    // dropped null entries, so the back can be used.
    if (openedUIList.empty() || openedUIList.back()->IsActive()) return;
    const Ref<Node> last = openedUIList.back();
    last->SetActive(true);
    if (const Ref<UIBase> screen = last->Get<UIBase>()) screen->OnShow();
}

void UIMgr::ClosePopWindow(std::string_view name) {
    // Runs backwards because OpenPopWindow puts each window last, so the first match is the newest
    // and the only one closed.
    for (int i = popWindowLayer_->ChildCount() - 1; i >= 0; --i) {
        Node& window = popWindowLayer_->Child(i);
        if (window.Name() != name) continue;
        window.Destroy();
        return;
    }
}

void UIMgr::ClearNullUI() { std::erase(openedUIList, Ref<Node>()); }

void UIMgr::Show2BtnConfirmWin(std::string content, std::function<void()> btn1Cb) {
    ShowConfirmWin(std::move(content), std::move(btn1Cb), true);
}

void UIMgr::Show1BtnConfirmWin(std::string content, std::function<void()> btn1Cb) {
    ShowConfirmWin(std::move(content), std::move(btn1Cb), false);
}

void UIMgr::ShowConfirmWin(std::string content, std::function<void()> btn1Cb, bool twoButtons) {
    // Only the first button gets a callback, with two buttons as well. The argument travels in a
    // std::any, so the window must cast it to exactly this type.
    const GeneralConfirmUIArg arg{
        .IsTwoBtnType = twoButtons, .Content = std::move(content), .OnBtn1ClickCb = std::move(btn1Cb)};
    OpenPopWindow("GeneralConfirmUI", arg);
}

}  // namespace Dunvark
