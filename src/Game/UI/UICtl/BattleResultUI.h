#pragma once

#include <memory>

#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/BattleResultUIView.h"

namespace Dunvark {

class BattlePayout;
struct BattleResultData;

/// Ends a battle: freezes it, shows the outcome and pays for it. Opened with a BattleResultData.
class BattleResultUI final : public UIBase {
public:
    bool IsFullScreenUI() const override { return false; }
    void OnOpen(const std::any& data) override;

    void HideAllBattleUI();
    void OnClickBackMenu();
    void OnClickDoubleRewards();
    /// Leaves a level or star rise for the menu to announce.
    static void RecordProgressIfAnySinceBattleResult(int expBeforeThisBattleResultScreen);

private:
    void ShowEndCamera();
    void ShowOutcome(const BattleResultData& result);
    void ShowStatistics(const BattleResultData& result);
    void ShowRewards();

    BattleResultUIView view;
    int playerExpBeforeBattleResultRewards = 0;
    std::shared_ptr<BattlePayout> payout_;  ///< shared with the advert, which may outlive the screen
};

}  // namespace Dunvark
