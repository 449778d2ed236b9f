/*
 * Animates one toast with tweens on two axes: x for sliding away, y for making room. PlaceAt must
 * come before TweenShowNode, since the slide takes its starting x when it is created and a reused
 * toast still stands where its last slide ended.
 */
#include "Game/UI/Other/TipMsgNode.h"

#include "Engine/Scheduling/Tweens.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"

namespace Dunvark {
namespace {

constexpr float SlideDistance = 1000;
constexpr int Sideways = 0;
constexpr int Upwards = 1;

}  // namespace

REGISTER_COMPONENT(TipMsgNode);

void TipMsgNode::OnCreate() {
    label_ = GetNode().GetInChildren<Text>();
    rectOffset = GetNode().Find("Offset/OffsetText")->Get<Rect>();
    cg = GetNode().Get<OpacityGroup>();
}

void TipMsgNode::PlaceAt(float yOffset) {
    // A push left over from the last use would move the toast away from its new place.
    squeeze_.Kill();
    rectOffset->SetPosition({0, yOffset});
}

void TipMsgNode::SetMsgData(std::string_view content, std::string_view colorHex) {
    label_->color = ParseColor(colorHex).value_or(Color{0, 0, 0, 0});
    label_->text = content;
}

void TipMsgNode::TweenShowNode(float fadeTo1Duration, float showingDelay, float disappearDelay) {
    cg->SetAlpha(0);
    Sequence life(*this);
    life.Append(TweenFade(*cg, 1, fadeTo1Duration)).AppendInterval(showingDelay);
    // Join runs the slide beside the fade-out, so with durations of 0.2, 1 and 0.5 the toast lasts
    // 1.7 seconds.
    life.Append(TweenFade(*cg, 0, disappearDelay)).Join(MoveBy(Sideways, SlideDistance, disappearDelay));
    life.InRealTime().OnComplete([this] {
        GetNode().SetActive(false);
        UIMgr::Instance().RemoveMsgNodeFromShowingMsgNodeList(this);
    });
}

void TipMsgNode::SqueezeMove(float addYOffset, float offsetMoveDuration) {
    // A push still under way is finished first, because MoveBy starts from the current position
    // and would otherwise lose the rest: two pushes of 100 must add up to 200.
    squeeze_.Complete();
    squeeze_ = MoveBy(Upwards, addYOffset, offsetMoveDuration).InRealTime();
}

Tween TipMsgNode::MoveBy(int axis, float distance, float seconds) {
    return TweenProgress(*this, seconds, [this, axis, distance, from = rectOffset->Position()[axis]](float t) {
        Vec2 position = rectOffset->Position();
        position[axis] = from + distance * t;
        rectOffset->SetPosition(position);
    });
}

}  // namespace Dunvark
