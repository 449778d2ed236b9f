/*
 * Reads the player's progress from the save and writes it to a bar and two labels, on enable and
 * after each experience or save event. Nothing is cached, so every refresh shows the save as it
 * stands.
 */
#include "Game/UI/Other/PlayerLevelNode.h"

#include <fmt/format.h>

#include "Engine/Core/Fields.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"
#include "Game/Save/SaveHelper.h"
#include "Game/UI/Other/UIBase.h"

namespace Dunvark {

REGISTER_COMPONENT(PlayerLevelNode);

void PlayerLevelNode::DeclareFields(Fields& fields) {
    FIELD(ExpBarImg);
    FIELD(ExpText);
    FIELD(LevelText);
}

void PlayerLevelNode::OnCreate() {
    listeners_.Add(EventCode::OnPlayerExpChange, this, &PlayerLevelNode::RefreshPlayerExpBar);
    // A save can alter the progress without an experience event, so both lead to the same refresh.
    listeners_.Add(EventCode::OnDataSaved, this, &PlayerLevelNode::RefreshPlayerExpBar);
}

void PlayerLevelNode::RefreshPlayerExpBar() {
    int level = 0, curLevelExp = 0, needExp = 0;
    SaveHelper::GetPlayerLevelProgress(level, curLevelExp, needExp);
    if (ExpBarImg) ExpBarImg->SetFillAmount(SaveHelper::GetPlayerLevelProgress01());
    UIBase::SetText(LevelText, fmt::format("Lv.{0}", level));
    // Below the top level the text is progress within the level, such as 120/300. At the top there
    // is no next level to count towards, so it shows the player's experience and star count
    // instead.
    if (level < SaveHelper::GetPlayerMaxLevel()) {
        UIBase::SetText(ExpText, fmt::format("{0}/{1}", curLevelExp, needExp));
    } else {
        UIBase::SetText(ExpText,
                        fmt::format("{0} (满级: {1}星)", SaveHelper::GetPlayerExp(), SaveHelper::GetPlayerStarCount()));
    }
}

}  // namespace Dunvark
