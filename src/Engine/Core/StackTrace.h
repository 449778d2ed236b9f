#pragma once

#include <string>

namespace Dunvark {

/// The calling thread's stack, innermost call first, one to a line, without the log's own calls. A function that the
/// executable does not export shows as a file and an offset, which addr2line resolves.
std::string StackTrace();

}  // namespace Dunvark
