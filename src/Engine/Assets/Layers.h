#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Dunvark {

struct AssetFile;

/// The names of the layers.
struct Layers {
    static constexpr std::string_view Extension = ".layers.json";
    static std::shared_ptr<Layers> Load(const AssetFile& file);

    std::map<std::string, int, std::less<>> numbers;
};

/// Looks in Settings/Layers. Throws DataError for an unknown name.
int LayerByName(std::string_view name);

}  // namespace Dunvark
