/*
 * Reads a size such as "1280x720" by splitting it at the first 'x'.
 */
#include "Engine/Host/DisplayOptions.h"

#include <charconv>

namespace Dunvark {
namespace {

constexpr int MaxSidePixels = 16384;

/// Zero when the text is no usable length.
int ParseSide(std::string_view text) {
    int pixels = 0;
    const char* end = text.data() + text.size();
    // Text left over, as in "720p", stops the parse before the end. A number too big for an int
    // leaves `pixels` at zero, which is refused below.
    const bool whole = std::from_chars(text.data(), end, pixels).ptr == end;
    return whole && pixels > 0 && pixels <= MaxSidePixels ? pixels : 0;
}

}  // namespace

bool DisplayOptions::ParseSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const int parsedWidth = ParseSide(text.substr(0, cross));
    const int parsedHeight = ParseSide(text.substr(cross + 1));
    // Both sides are checked before either is stored, so "1280x0" changes nothing.
    if (parsedWidth == 0 || parsedHeight == 0) return false;
    width = parsedWidth;
    height = parsedHeight;
    return true;
}

}  // namespace Dunvark
