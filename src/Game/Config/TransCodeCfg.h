#pragma once

#include "Game/Config/ConfigBase.h"

namespace Dunvark {

/// One text in each language.
struct TransCodeCfg : ConfigBase {
    std::string KeyStr;
    std::string SimpleChineseStr;
    std::string EnglishStr;

    void InitConfig(std::string_view line) override;
};

}  // namespace Dunvark
