#pragma once

#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class Image;
class Text;

/// Shows the player's level and how far he is towards the next.
class PlayerLevelNode final : public Component {
public:
    Ref<Image> ExpBarImg;
    Ref<Text> ExpText;
    Ref<Text> LevelText;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { RefreshPlayerExpBar(); }
    void OnDestroy() override { listeners_.RemoveAll(); }

    void RefreshPlayerExpBar();

private:
    EventListeners listeners_;
};

}  // namespace Dunvark
