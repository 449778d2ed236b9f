/*
 * Shows short messages as toasts that stack: a new one goes to the front of the showing list and
 * the older ones move by a line. The nodes come from a pool in which an inactive node is free for
 * reuse, and the pool grows by an instance of the template when none is free.
 */
#include "Engine/Scene/Instantiate.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/UI/Other/TipMsgNode.h"

namespace Dunvark {
namespace {

// Canvas units and real seconds.
constexpr float UsualHeight = 350;
constexpr float UsualFadeInSeconds = 0.3f;
constexpr float StaySeconds = 2;
constexpr float LeaveSeconds = 0.5f;
constexpr float LineHeight = 55;
constexpr float PushSeconds = 0.1f;

}  // namespace

void UIMgr::InitTips() {
    if (!toastTemplate_) toastTemplate_ = ResMgr::Instance().Load<Template>("RuntimeLoad/Prefab/UI/Item/TipMsgNode");
}

void UIMgr::Toast(std::string_view msg) { ShowMsg(msg, "#FFFFFF", UsualHeight, UsualFadeInSeconds); }

void UIMgr::ShowMsg(std::string_view msg, std::string_view colorHex, float yOffset, float delayTime) {
    ClearNullTipsNode();
    const Ref<TipMsgNode> node = GetPopMsg();
    if (!node || std::ranges::find(nowShowingMsgNodeList, node) != nowShowingMsgNodeList.end()) return;
    node->PlaceAt(yOffset);
    node->SetMsgData(msg, colorHex);
    node->TweenShowNode(delayTime, StaySeconds, LeaveSeconds);
    // Runs before the new node joins the list, so that it is not pushed itself: with two toasts
    // showing, both move by 55 units and the third keeps its own place.
    for (const Ref<TipMsgNode> older : nowShowingMsgNodeList) older->SqueezeMove(LineHeight, PushSeconds);
    nowShowingMsgNodeList.insert(nowShowingMsgNodeList.begin(), node);
}

void UIMgr::ShowMsg(std::string_view msg, bool isLocalizeKey, std::string_view colorHex, float yOffset,
                    float delayTime) {
    std::string text(msg);
    if (isLocalizeKey) text = LocalizeMgr::Instance().GetDesc(text);
    ShowMsg(text, colorHex, yOffset, delayTime);
}

Ref<TipMsgNode> UIMgr::GetPopMsg() {
    for (const Ref<TipMsgNode> node : popMsgNodeList) {
        if (!node || node->GetNode().IsActiveSelf()) continue;
        node->GetNode().SetActive(true);
        return node;
    }
    InitTips();
    if (!toastTemplate_) return {};
    return popMsgNodeList.emplace_back(Instantiate(*toastTemplate_, TipsRoot())->Get<TipMsgNode>());
}

void UIMgr::RemoveMsgNodeFromShowingMsgNodeList(Ref<TipMsgNode> node) { std::erase(nowShowingMsgNodeList, node); }

// Drops the entries that equal an empty reference, so that the push in ShowMsg does not go through
// them.
void UIMgr::ClearNullTipsNode() { RemoveMsgNodeFromShowingMsgNodeList({}); }

}  // namespace Dunvark
