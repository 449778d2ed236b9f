/*
 * Turns the layer names of a loaded asset into one mask per layer number.
 */
#include "Engine/Physics/Private/LayerMatrix.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Layers.h"

namespace Dunvark {

REGISTER_ASSET(LayerMatrix);

void LayerMatrix::OnLoaded() {
    rows.assign(LayerCount, {});
    const auto join = [&](int layer, int other) { rows[static_cast<size_t>(layer)].bits |= LayerMask::Of(other).bits; };
    for (const auto& [name, others] : meets) {
        const int layer = LayerByName(name);
        for (int other = 0; other < LayerCount; ++other) {
            if (!others.Has(other)) continue;
            // Both directions are entered, so either layer's row gives the same answer; a pair
            // named twice sets the same bits again.
            join(layer, other);
            join(other, layer);
        }
    }
}

}  // namespace Dunvark
