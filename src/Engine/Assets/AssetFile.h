#pragma once

#include <string>

#include "Engine/Core/Value.h"

namespace Dunvark {

/// An asset's file, read whole. A loader may throw anything: the store adds the file's name.
struct AssetFile {
    std::string path;  ///< as the asset is asked for, without the extension
    std::string name;  ///< the path with its extension
    std::string bytes;

    /// The bytes as JSON.
    Value Parse() const { return Value::Parse(bytes); }
};

}  // namespace Dunvark
