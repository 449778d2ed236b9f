#pragma once

#include <string>
#include <vector>

#include "Game/UI/Other/UIBase.h"

namespace Dunvark {

class Image;

/// Readies tables, saves, settings and templates at once, then counts to 100 and goes on to the menu.
class LauncherUI final : public UIBase {
public:
    void DeclareFields(Fields& fields) override;
    void OnOpen(const std::any& data) override;

    void GetBindComponents(const Node& root);
    void InitData();
    void PreloadRes();

private:
    void ShowProgress(float share);

    std::vector<std::string> preloadResName{"MenuUI", "SettingUI", "LoadingUI"};
    int progress = 0;  ///< per cent
    Ref<Text> tmpProgress;
    Ref<Image> bar_;
};

}  // namespace Dunvark
