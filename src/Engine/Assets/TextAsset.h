#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Dunvark {

struct AssetFile;

/// A table kept as text, in UTF-8 without a byte order mark.
struct TextAsset {
    static constexpr std::string_view Extension = ".csv";
    static std::shared_ptr<TextAsset> Load(const AssetFile& file);

    std::string text;
};

}  // namespace Dunvark
