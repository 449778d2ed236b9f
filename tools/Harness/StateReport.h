#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Dunvark {

class Driver;

/// The game as scripts see it. Reading it changes nothing.
Value ReadState(const Driver& driver);

/// The part of the state at a path such as "save.Gold"; a number picks a list's item and "size" counts them.
/// Throws Failure, naming what there is instead.
Value ReadState(const Driver& driver, std::string_view path);

/// What the process holds, which differs between equal histories: "rssMb", "peakRssMb" and "heapMb".
Value MemoryState();

/// JSON without line breaks.
std::string OneLine(const Value& value);
/// An object with the members "blue" and "red".
Value ByTeam(double blue, double red);

}  // namespace Dunvark
