#include "Engine/Core/Log.h"

namespace Dunvark::Log {

void Write(Level, std::string_view message) { fmt::print(stderr, "{}\n", message); }

}  // namespace Dunvark::Log
