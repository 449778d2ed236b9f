/*
 * Looks a key up in the shared text table and answers in the column of the current language, which
 * is read anew at each call so that a switch takes effect at once.
 */
#include "Game/GamePlay/Misc/Manager/LocalizeMgr.h"

#include "Engine/Core/Log.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/ConfigMgr.h"

namespace Dunvark {

namespace {

LanguageType DefaultLanguage() {
    return GameHelper::DefaultLanguage == LanguageType::None ? LanguageType::English : GameHelper::DefaultLanguage;
}

}  // namespace

std::string LocalizeMgr::GetDesc(std::string_view key) const {
    if (key.empty()) {
        Log::Error("key为空");
        return {};
    }
    const auto& texts = ConfigMgr::Instance().TransCodeCfgDic;
    const auto found = texts.find(key);
    if (found == texts.end()) {
        Log::Error("TransCodeCfg不存在目标Key：{}", key);
        return {};
    }
    const auto language = CurLanguageType.empty() ? DefaultLanguage() : EnumFromName<LanguageType>(CurLanguageType);
    if (language == LanguageType::SimpleChinese) return found->second.SimpleChineseStr;
    // A language with no column here gives an empty text, without a log entry.
    return language == LanguageType::English ? found->second.EnglishStr : std::string();
}

}  // namespace Dunvark
