/*
 * Loads the shop and map tables from text assets in the current language's folder and finds rows
 * in them. LoadTable splits the text into lines, each row parses its own line, and errors gain the
 * table and line on the way out. Lookups scan the vectors in file order.
 */
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"

#include <algorithm>

#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Log.h"
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"

namespace Dunvark {

namespace {

constexpr size_t HeaderLines = 3;

template <class Row, class Key, class Column>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Column column) {
    const auto found = std::ranges::find(rows, key, column);
    // Points into the vector, so anything that clears or grows the table invalidates it.
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
void AddRow(std::vector<Row>& rows, std::string_view line) {
    Row row;
    row.InitConfig(line);
    // Checked before the row is added, so a repeated id never enters the table.
    if (FindRow(rows, row.ID, &Row::ID)) throw DataError(fmt::format("the id {} is used twice", row.ID));
    rows.push_back(std::move(row));
}

template <class Row>
void LoadTable(std::vector<Row>& rows, std::string_view cfgName) {
    // Emptied first: when the asset is missing, the table stays empty and does not keep the
    // previous language's rows.
    rows.clear();
    const std::string path = ConfigMgr::GetConfigPath(cfgName);
    const AssetRef<TextAsset> table = ResMgr::Instance().Load<TextAsset>(path);
    if (!table) throw DataError(fmt::format("there is no table {}", path));

    const std::vector<std::string> lines = ConfigBase::Split(table->text, '\n');
    for (size_t i = HeaderLines; i < lines.size(); ++i) {
        try {
            if (!lines[i].empty()) AddRow(rows, lines[i]);
        } catch (const DataError& error) {
            throw DataError(fmt::format("{}, line {}: {}", path, i + 1, error.what()));
        }
    }
}

}  // namespace

void ConfigMgr::LoadAllConfigs() {
    LoadShopCfg();
    LoadMapCfg();
}

void ConfigMgr::LoadShopCfg() { LoadTable(ShopCfgDic, "ShopCfg"); }

void ConfigMgr::LoadMapCfg() { LoadTable(MapCfgDic, "MapCfg"); }

std::string ConfigMgr::GetConfigRootPath() {
    // Every language setting other than "English" falls back to the Chinese folder.
    return LocalizeMgr::Instance().CurLanguageType == "English" ? "English" : "SimpleChinese";
}

std::string ConfigMgr::GetConfigPath(std::string_view cfgName) {
    return fmt::format("RuntimeLoad/Cfg/{}/{}", GetConfigRootPath(), cfgName);
}

const MapCfg* ConfigMgr::GetMapCfg(int id) const { return FindRow(MapCfgDic, id, &MapCfg::ID); }

const ShopCfg* ConfigMgr::GetShopCfg(int id) const { return FindRow(ShopCfgDic, id, &ShopCfg::ID); }

const ShopCfg* ConfigMgr::GetShopCfgByName(std::string_view uName) const {
    // Loading checks only ids for repeats; if two rows share a name, the first in the file is
    // returned.
    return FindRow(ShopCfgDic, uName, &ShopCfg::UName);
}

}  // namespace Dunvark
