#pragma once

#include "Engine/Scene/Component.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class Button;
class Text;

/// Shows the gold and gem balances, each with a way into the market.
class CurrencyNode final : public Component {
public:
    Ref<Text> GoldCount;
    Ref<Text> GemCount;
    Ref<Button> btnBuyGold;
    Ref<Button> btnBuyGem;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override { UpdateCurrency(); }
    void OnDestroy() override { listeners_.RemoveAll(); }

    void UpdateCurrency();
    void OnClickBuyGold();
    void OnClickBuyGem() { OnClickBuyGold(); }

private:
    EventListeners listeners_;
};

}  // namespace Dunvark
