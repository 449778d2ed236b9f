#pragma once

#include <string>

namespace Dunvark {

/// Sixteen hexadecimal digits that two runs share for as long as their histories do.
std::string HistoryHash();

}  // namespace Dunvark
