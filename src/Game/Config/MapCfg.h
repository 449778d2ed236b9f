#pragma once

#include "Game/Config/ConfigBase.h"

namespace Dunvark {

/// A battle map.
struct MapCfg : ConfigBase {
    int ID = 0;
    std::vector<int> SupportModes;  ///< values of GameMode
    std::string UName;              ///< of its scene and its icon
    std::string MapName;            ///< shown to the player

    void InitConfig(std::string_view line) override;
};

}  // namespace Dunvark
