#pragma once

#include <vector>

#include "Engine/Rendering/Bitmap.h"

namespace Dunvark {

/// Lays pictures of one size out in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns);
/// The subject alone, from its pictures against a black and a white backdrop.
Bitmap CutOut(const Bitmap& onBlack, const Bitmap& onWhite);

}  // namespace Dunvark
