#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/Color.h"

namespace Dunvark {

struct AssetFile;

/// The named colours that models and screens share.
struct Palette {
    static constexpr std::string_view Extension = ".palette.json";
    static std::shared_ptr<Palette> Load(const AssetFile& file);

    std::map<std::string, Color, std::less<>> colors;
};

/// Looks in Settings/Palette. Throws DataError for an unknown name.
Color ColorByName(std::string_view name);

}  // namespace Dunvark
