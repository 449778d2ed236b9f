#pragma once

#include <string>
#include <typeinfo>

namespace Dunvark {

/// A mangled symbol as written in the source, without the project's namespace.
std::string ReadableName(const char* symbol);
/// A type's name as written in the source, without the project's namespace.
std::string TypeName(const std::type_info& type);

}  // namespace Dunvark
