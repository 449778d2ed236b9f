#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Config/MapCfg.h"
#include "Game/Config/ShopCfg.h"
#include "Game/Config/TransCodeCfg.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

/// The shop and map tables. A load replaces its table. It throws a DataError that names the table and the line at the
/// first bad row, and keeps the rows before that one.
class ConfigMgr : public SingletonBase<ConfigMgr> {
public:
    // In the order of the file, which the screens keep; ids are unique.
    std::vector<ShopCfg> ShopCfgDic;
    std::vector<MapCfg> MapCfgDic;
    /// No table fills this: the game's texts are written where they are shown.
    std::map<std::string, TransCodeCfg, std::less<>> TransCodeCfgDic;

    void LoadAllConfigs();
    void LoadShopCfg();
    void LoadMapCfg();

    /// The folder of the current language.
    static std::string GetConfigRootPath();
    static std::string GetConfigPath(std::string_view cfgName);

    // Null when there is no such row; valid until the next load.
    const MapCfg* GetMapCfg(int id) const;
    const ShopCfg* GetShopCfg(int id) const;
    const ShopCfg* GetShopCfgByName(std::string_view uName) const;
};

}  // namespace Dunvark
