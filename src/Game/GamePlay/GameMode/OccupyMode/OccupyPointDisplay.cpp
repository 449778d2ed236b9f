/*
 * Shows a capture point on the screen and on the ground. InitPointInfoUI binds up to three badges:
 * the marker, the top cell and a deploy cell that is copied from a pattern. RefreshWidgets then
 * writes the same name, owner and progress to all of them, while the range effects follow the
 * owner alone.
 */
#include "Engine/Scene/Instantiate.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyModeController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

void OccupyPoint::InitPointInfoUI(Ref<Node> marker, Ref<Rect> screenRoot, Ref<Node> topCell) {
    outScreenPointInfoUITrans = PointBadge(marker);
    // A null marker only unbinds the old one: the top cell and the deploy cell stay as they are.
    if (!marker) return;
    topShowPoint = PointBadge(topCell);
    if (screenRoot && !deployPointInfoUITrans.Root()) MakeDeployCell(screenRoot->GetNode());
    RefreshWidgets();
}

void OccupyPoint::MakeDeployCell(Node& screenRoot) {
    const Ref<Node> pattern = screenRoot.Find("DeployPlayerBg/SelectPointCell");
    const Ref<Node> parent = screenRoot.Find("DeployPlayerBg/DeployPlayerCellParent");
    if (!pattern || !parent) return;
    const Ref<Node> cell = Instantiate(*pattern, parent);
    cell->SetName(std::string(EnumName(CurOccupyPointID)));
    // The copy is switched on explicitly, so it shows even if the pattern is kept inactive.
    cell->SetActive(true);
    deployPointInfoUITrans = PointBadge(cell);
    // OnStart sets the controller. Without it, or without an id, the cell is shown but gets no
    // click handler here.
    if (occupyModeController && CurOccupyPointID != OccupyPointID::None) {
        occupyModeController->AddDeployCell(CurOccupyPointID, cell);
    }
}

// Runs every frame, because the cell has to follow the point as the camera moves.
void OccupyPoint::PlaceDeployCell() {
    const Ref<Node> cell = deployPointInfoUITrans.Root();
    if (cell && occupyModeController) occupyModeController->PlaceDeployCell(cell, GetNode().Position());
}

void OccupyPoint::RefreshWidgets() {
    const std::string_view name = EnumName(CurOccupyPointID);
    // A marker that went back to its pool may stand for another point by now.
    if (const Ref<Node> marker = outScreenPointInfoUITrans.Root(); marker && marker->Name() != name) {
        // An empty badge has no widgets, so the loop below passes over it until a new marker is
        // bound.
        outScreenPointInfoUITrans = {};
    }
    for (const PointBadge* badge : {&outScreenPointInfoUITrans, &topShowPoint, &deployPointInfoUITrans}) {
        badge->Show(name, CurPointBelongTeam, blueTeamProgressValue, redTeamProgressValue);
    }
}

void OccupyPoint::RefreshRangeEffect() {
    ToolKit::SetActive(areaVfxBlue, CurPointBelongTeam == CharacterTeam::Blue);
    ToolKit::SetActive(areaVfxRed, CurPointBelongTeam == CharacterTeam::Red);
    ToolKit::SetActive(areaVfxWhite, CurPointBelongTeam == CharacterTeam::White);
}

}  // namespace Dunvark
