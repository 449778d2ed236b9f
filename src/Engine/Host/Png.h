#pragma once

#include <filesystem>

#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

/// Makes the folder if need be. Throws, naming the file, when it cannot be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace Dunvark
