#pragma once

#include <string>

#include "Engine/Scheduling/Routine.h"
#include "Game/UI/Other/UIBase.h"

namespace Dunvark {

class Image;

/// Stands in the loading scene: builds the chosen map in the background while it counts to 100, one step a frame.
/// Goes back to the menu when there is no such map.
class LoadingUI final : public UIBase {
public:
    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    /// Empty when the map table lacks the chosen map.
    static std::string GetSceneUName();
    void SetLoadingPercentage(float num);

private:
    Routine LoadSceneAsync();
    void ShowBattle();

    Ref<Text> tmpLoading;
    Ref<Image> bar_;
    Ref<Image> mapPicture_;
    Ref<Text> mapName_;
    Ref<Node> occupationBrief_;
    Ref<Node> deathmatchBrief_;
};

}  // namespace Dunvark
