#pragma once

#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/CurrencyMarketUIView.h"

namespace Dunvark {

/// Currency and booster cards, for adverts or gems. The offers need no screen: a late reward still pays.
class CurrencyMarketUI final : public UIBase {
public:
    bool IsFullScreenUI() const override { return false; }
    void OnOpen(const std::any& data) override;

    static void OnClickAdGold();
    static void OnClickAdGem();
    static void OnClickAdGemCard();
    static void OnClickGoldCard();
    static void OnClickExpCard();

private:
    CurrencyMarketUIView view_;
};

}  // namespace Dunvark
