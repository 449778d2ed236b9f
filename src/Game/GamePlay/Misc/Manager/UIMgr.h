#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Game/MyFramework/Core/SingletonBase.h"
#include "Game/UI/Other/UIBase.h"

namespace Dunvark {

class Canvas;
class Template;
class TipMsgNode;

/// Owns the screens, pop-up windows and toasts. A screen is named by its class, or by that class's name, which is
/// also the name of its template and of its node.
class UIMgr : public SingletonBase<UIMgr> {
public:
    static constexpr int DefaultOrder = 1;

    /// The scene's own, or else one made now.
    Ref<Node> UIRoot();
    Ref<Canvas> MainCanvas();
    /// Survives scene changes.
    Ref<Node> TipsRoot();
    void CheckComponents();

    /// A screen that is open already is only brought to the front.
    void OpenUI(std::string_view uiName, const std::any& data = {}, int oder = DefaultOrder);
    /// Every call makes a new window, which GetUI does not know of.
    void OpenPopWindow(std::string_view uiName, const std::any& data = {});
    /// Closes the screen of that name, or else the latest such pop-up.
    void CloseUI(std::string_view uiTypeName);
    Ref<Node> GetUI(std::string_view uiName) const;

    template <std::derived_from<UIBase> T>
    void OpenUI(const std::any& data = {}, int oder = DefaultOrder) {
        OpenUI(NameOf<T>(), data, oder);
    }
    template <std::derived_from<UIBase> T>
    void OpenPopWindow(const std::any& data = {}) {
        OpenPopWindow(NameOf<T>(), data);
    }
    template <std::derived_from<UIBase> T>
    Ref<Node> GetUI() const {
        return GetUI(NameOf<T>());
    }
    template <std::derived_from<UIBase> T>
    Ref<T> GetUIBase() const {
        const Ref<Node> screen = GetUI<T>();
        return screen ? screen->Get<T>() : nullptr;
    }
    template <std::derived_from<UIBase> T>
    bool IsUIOpened() const {
        const Ref<Node> screen = GetUI<T>();
        return screen && screen->IsActive();
    }

    void Show2BtnConfirmWin(std::string content, std::function<void()> btn1Cb);
    void Show1BtnConfirmWin(std::string content, std::function<void()> btn1Cb);

    /// Loads the toast's template ahead of its first use.
    void InitTips();
    /// ShowMsg in the usual colour, place and pace.
    void Toast(std::string_view msg);
    /// `delayTime` is the length of the fade-in, in real seconds.
    void ShowMsg(std::string_view msg, std::string_view colorHex, float yOffset, float delayTime);
    void ShowMsg(std::string_view msg, bool isLocalizeKey, std::string_view colorHex, float yOffset, float delayTime);
    void RemoveMsgNodeFromShowingMsgNodeList(Ref<TipMsgNode> node);

private:
    template <class T>
    static const std::string& NameOf() {
        return ComponentType::Of<T>().name;
    }

    /// Makes the named template below `parent`, under that name.
    static Ref<Node> Make(std::string_view name, Ref<Node> parent);
    void BringToFront(Ref<Node> screen);
    void CheckHideLastOpenedFullScreenUI(bool isCurOpenedUIFullScreen);
    void ShowLastOpenedUI();
    void ClosePopWindow(std::string_view name);
    void ClearNullUI();
    void ShowConfirmWin(std::string content, std::function<void()> btn1Cb, bool twoButtons);
    Ref<TipMsgNode> GetPopMsg();
    void ClearNullTipsNode();

    Ref<Node> uiRoot;
    std::vector<Ref<Node>> openedUIList;  ///< oldest first
    Ref<Node> panelLayer_;
    Ref<Node> popWindowLayer_;

    Ref<Node> tipsLayer_;
    AssetRef<Template> toastTemplate_;
    std::vector<Ref<TipMsgNode>> popMsgNodeList;         ///< the pool
    std::vector<Ref<TipMsgNode>> nowShowingMsgNodeList;  ///< newest first
};

}  // namespace Dunvark
