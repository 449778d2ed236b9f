/*
 * Finds the widgets of a badge once, when it is built, and writes a point's state into them on
 * each Show. A node without some of the widgets, or no node at all, is accepted.
 */
#include "Game/GamePlay/GameMode/OccupyMode/PointBadge.h"

#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Game/GamePlay/Misc/GameHelper.h"

namespace Dunvark {
namespace {

// Null for a missing root, node or widget alike, so Show has to test only the widget.
template <class T>
Ref<T> WidgetAt(Ref<Node> root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : nullptr;
    return node ? node->Get<T>() : nullptr;
}

}  // namespace

Color PointBadge::ColorOf(CharacterTeam owner) {
    if (owner == CharacterTeam::Blue) return GameHelper::BlueColor;
    // A neutral owner gets the default colour.
    return owner == CharacterTeam::Red ? GameHelper::RedColor : Color{};
}

PointBadge::PointBadge(Ref<Node> root)
    : root_(root),
      blue_(WidgetAt<Image>(root, "Bg/Blue")),
      red_(WidgetAt<Image>(root, "Bg/Red")),
      label_(WidgetAt<Text>(root, "PointID")) {}

void PointBadge::Show(std::string_view name, CharacterTeam owner, float blueProgress, float redProgress) const {
    if (blue_) blue_->SetFillAmount(blueProgress);
    if (red_) red_->SetFillAmount(redProgress);
    if (!label_) return;
    label_->text = name;
    label_->color = ColorOf(owner);
}

}  // namespace Dunvark
