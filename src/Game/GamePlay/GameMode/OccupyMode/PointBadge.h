#pragma once

#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"
#include "Game/GamePlay/Misc/CharacterTeam.h"

namespace Dunvark {

class Image;
class Node;
class Text;

/// A capture point's name and progress on the screen: its marker, its top-bar cell or its deploy cell. Whatever the
/// node lacks of "Bg/Blue", "Bg/Red" and "PointID" is skipped.
class PointBadge {
public:
    PointBadge() = default;
    explicit PointBadge(Ref<Node> root);

    /// Of a point's name.
    static Color ColorOf(CharacterTeam owner);

    Ref<Node> Root() const { return root_; }
    void Show(std::string_view name, CharacterTeam owner, float blueProgress, float redProgress) const;

private:
    Ref<Node> root_;
    Ref<Image> blue_;
    Ref<Image> red_;
    Ref<Text> label_;
};

}  // namespace Dunvark
