/*
 * Fills the result screen's references from its node with a single BindTool call.
 */
#include "Game/UI/UIView/BattleResultUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Text.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

void BattleResultUIView::Bind(const Node& screen) {
    // Fields are matched by place, not by name: tmpKillCount and tmpDeadCount are both Text, so
    // swapping them would compile and show each count in the other's label.
    BindTool::Bind(screen, rectBg, imgWinBg, imgLoseBg, imgAvgBg, tmpHardMul, rectContent, tmpKillCount, tmpDeadCount,
                   rectKillVehicleCount, tmpKillVehicleCount, rectOccupyCount, tmpOccupyCount, tmpGetExp, tmpGetCoin,
                   tmpGetGem, rectCardsBg, tmpExpCardExtraAdd, tmpGoldCardExtraAdd, tmpGemCardExtraAdd, btnBackMenu,
                   btnDoubleRewards, rectBattleEndCam);
}

}  // namespace Dunvark
