/*
 * Loads the table of named colours and looks them up through the asset store's cache.
 */
#include "Engine/Assets/Palette.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {

REGISTER_ASSET(Palette);

std::shared_ptr<Palette> Palette::Load(const AssetFile& file) {
    return std::make_shared<Palette>(Palette{FromValue<decltype(colors)>(file.Parse())});
}

Color ColorByName(std::string_view name) {
    // A missing or broken palette throws here, before the name is looked at. The colour is
    // returned by value and does not depend on the palette staying loaded.
    const auto palette = Assets().Require<Palette>("Settings/Palette");
    const auto found = palette->colors.find(name);
    if (found == palette->colors.end()) throw DataError(fmt::format("the palette has no colour \"{}\"", name));
    return found->second;
}

}  // namespace Dunvark
