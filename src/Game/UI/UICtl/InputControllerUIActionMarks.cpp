/*
 * Shows the badges for a kill or a head shot. ScheduleKillActionMark waits for the head shot flag,
 * then ShowActionMark loads the sprite, rents a slot, sizes it and plays the badge's animation.
 * The slot returns to an inactive cache node when the animation completes, and a later badge
 * reuses it. PrepareActionMarkPool must have made that node first, which OnCreate sees to.
 */
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Sequence.h"
#include "Engine/Scheduling/Tweens.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

constexpr Shake HeadshotShake{.seconds = 0.12f, .strength = 6, .vibrato = 14, .randomness = 45};

/// The steps of a badge's animation. Times are seconds and lengths canvas units.
struct Badge {
    Ref<Node> cell;

    // Undoes the state a reused cell was left in: after a kill badge that is transparent, at scale
    // 0.92 and raised by 14.
    void Begin(float scale) const {
        cell->Get<OpacityGroup>()->SetAlpha(0);
        cell->SetLocalScale({scale, scale, 1});
        Rect::Of(*cell).SetPosition(Vec2(0));
    }

    Tween Fade(float alpha, float seconds) const { return TweenFade(*cell->Get<OpacityGroup>(), alpha, seconds); }
    Tween Scale(float scale, float seconds) const { return TweenScale(*cell, scale, seconds); }

    Tween Tremble() const {
        const Ref<Rect> rect = cell->Get<Rect>();
        return TweenShake(
            *rect, [=] { return rect->Position(); }, [=](Vec2 at) { rect->SetPosition(at); }, HeadshotShake);
    }

    void Leave(Sequence& sequence, float scale, float rise, float seconds) const {
        const Tween move = TweenProperty(Rect::Of(*cell), &Rect::Position, &Rect::SetPosition, Vec2(0, rise), seconds);
        sequence.Append(Fade(0, seconds).Eased(Ease::InQuad));
        sequence.Join(Scale(scale, seconds).Eased(Ease::InQuad)).Join(move.Eased(Ease::InQuad));
    }
};

// Lasts about 1.23 seconds: 0.2 to pop up, 0.07 to settle, 0.68 at rest and 0.28 to leave.
Tween PlayKill(Badge badge) {
    badge.Begin(0.42f);
    Sequence sequence(*badge.cell);
    sequence.Append(badge.Fade(1, 0.16f)).Join(badge.Scale(1.02f, 0.2f));
    sequence.Append(badge.Scale(1, 0.07f));
    sequence.AppendInterval(0.68f);
    badge.Leave(sequence, 0.92f, 14, 0.28f);
    return sequence;
}

// Lasts about 1.44 seconds: 0.18, 0.06, then 0.12 because the tremble outlasts the 0.09 of
// scaling, 0.82 at rest and 0.26 to leave.
Tween PlayHeadshot(Badge badge) {
    badge.Begin(0.36f);
    Sequence sequence(*badge.cell);
    sequence.Append(badge.Fade(1, 0.1f).Eased(Ease::OutCubic)).Join(badge.Scale(1.24f, 0.18f).Eased(Ease::OutBack));
    sequence.Append(badge.Scale(1.06f, 0.06f));
    sequence.Append(badge.Scale(1, 0.09f)).Join(badge.Tremble());
    sequence.AppendInterval(0.82f);
    badge.Leave(sequence, 0.86f, 26, 0.26f);
    return sequence;
}

/// Gives the image its sprite's size, or less where the longer side would pass `maxSide`.
Vec2 FitImage(Image& image, float maxSide) {
    // Starts from the sprite's own size, as a reused image still has the size of its last badge.
    // With a limit of 118.8, a 200 x 100 sprite is scaled by 0.594 to 118.8 x 59.4, while a 100 x
    // 50 one keeps its size.
    image.SetNativeSize();
    Rect& rect = Rect::Of(image.GetNode());
    const Vec2 size = rect.Size();
    rect.SetSize(size * std::min(1.0f, maxSide / std::max(size.x, size.y)));
    return rect.Size();
}

}  // namespace

void InputControllerUI::PrepareActionMarkPool() {
    rectPlayerActionMarkCacheRt = &view.rectTopMId->GetNode().AddChild("rectPlayerActionMarkCache");
    rectPlayerActionMarkCacheRt->SetActive(false);
}

void InputControllerUI::ScheduleKillActionMark() {
    // Put off, because a head shot is reported straight after its kill.
    After(*this, 0, [this] {
        // The exchange clears the flag, so if two marks are waiting, the first shows the head shot
        // and the second a plain kill.
        const bool headshot = std::exchange(pendingHeadshotForKillMark, false);
        ShowActionMark(headshot ? PlayerActionMarkKind::Headshot : PlayerActionMarkKind::Kill);
    });
}

/// The row places a slot, which leaves the cell inside it free to shake and rise.
Node& InputControllerUI::RentActionMarkSlot() {
    // A new slot is built only when none is parked, so the pool grows to the largest number of
    // badges shown at once.
    Node& cache = *rectPlayerActionMarkCacheRt;
    if (cache.ChildCount() == 0) {
        Node& made = cache.AddChild("ActionMarkSlot");
        made.Add<Rect>();
        Instantiate(view.imgActionMarkCell->GetNode(), &made)->SetActive(true);
    }
    Node& slot = cache.Child(0);
    slot.SetParent(&view.rectPlayerActionMarkBg->GetNode(), Keep::LocalPose);
    return slot;
}

void InputControllerUI::ShowActionMark(PlayerActionMarkKind kind) {
    const bool headshot = kind == PlayerActionMarkKind::Headshot;
    const AssetRef<Sprite> sprite =
        ResMgr::Instance().Load<Sprite>(ResMgr::GetPlayerActionMarkSpritePath(headshot ? "Headshot" : "Kill"));
    // Checked before renting, because a slot without an animation would not go back to the cache.
    if (!sprite) return;

    const Ref<Node> slot = &RentActionMarkSlot();
    const Badge badge{&slot->Child(0)};
    Image& image = *badge.cell->Get<Image>();
    image.sprite = sprite;
    // The row lays out slots, not cells, so the slot takes the fitted size.
    Rect::Of(*slot).SetSize(FitImage(image, headshot ? ActionMarkMaxSideHeadshot : ActionMarkMaxSideKill));
    const Tween animation = headshot ? PlayHeadshot(badge) : PlayKill(badge);
    animation.OnComplete([slot, cache = rectPlayerActionMarkCacheRt] { slot->SetParent(cache, Keep::LocalPose); });
}

}  // namespace Dunvark
