/*
 * Keeps a file's bytes as text.
 */
#include "Engine/Assets/TextAsset.h"

#include "Engine/Assets/AssetStore.h"

namespace Dunvark {

REGISTER_ASSET(TextAsset);

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A mark left in place would become part of the table's first cell.
    const size_t start = file.bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    return std::make_shared<TextAsset>(TextAsset{file.bytes.substr(start)});
}

}  // namespace Dunvark
