/*
 * Loads the table of layer numbers and looks them up by name, through the asset store's cache.
 */
#include "Engine/Assets/Layers.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {

REGISTER_ASSET(Layers);

std::shared_ptr<Layers> Layers::Load(const AssetFile& file) {
    auto layers = std::make_shared<Layers>(Layers{FromValue<decltype(numbers)>(file.Parse())});
    LayerMask taken;
    for (const auto& [name, number] : layers->numbers) {
        // The range is tested first, so LayerMask only sees numbers from 0 to LayerCount - 1.
        // `taken` holds those of the earlier names, which makes a second use of a number an error.
        if (number < 0 || number >= LayerCount || taken.Has(number)) {
            throw DataError(fmt::format("{} needs a number of its own from 0 to {}", name, LayerCount - 1));
        }
        taken = taken | LayerMask::Of(number);
    }
    return layers;
}

int LayerByName(std::string_view name) {
    const auto layers = Assets().Require<Layers>("Settings/Layers");
    const auto found = layers->numbers.find(name);
    if (found == layers->numbers.end()) throw DataError(fmt::format("there is no layer \"{}\"", name));
    return found->second;
}

}  // namespace Dunvark
