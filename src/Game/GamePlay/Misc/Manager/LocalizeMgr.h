#pragma once

#include <string>
#include <string_view>

#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

/// The current language, and texts by key.
class LocalizeMgr : public SingletonBase<LocalizeMgr> {
public:
    std::string CurLanguageType;  ///< the name of a LanguageType; empty until the launcher sets it

    /// Logs an error and gives an empty text for an empty or unknown key.
    std::string GetDesc(std::string_view key) const;
};

}  // namespace Dunvark
