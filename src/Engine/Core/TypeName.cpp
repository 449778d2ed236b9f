/*
 * Demangles symbols through the C++ ABI and shortens the result for messages.
 */
#include "Engine/Core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Dunvark {

std::string ReadableName(const char* symbol) {
    // The demangler allocates its result with malloc, so free has to release it. It returns null
    // for what is not a mangled name, which is then kept as it is.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                                &std::free);
    std::string name = demangled ? demangled.get() : symbol;
    for (const std::string_view prefix : {"Dunvark::", "(anonymous namespace)::"}) {
        // Removes every occurrence, so `Dunvark::Ref<Dunvark::Node>` becomes `Ref<Node>`.
        for (size_t at; (at = name.find(prefix)) != std::string::npos;) name.erase(at, prefix.size());
    }
    return name;
}

std::string TypeName(const std::type_info& type) { return ReadableName(type.name()); }

}  // namespace Dunvark
