/*
 * Gathers the return addresses of the calling thread, names each one and joins the names into
 * lines. The frame limit applies before the log's own calls are dropped, so those use up part of
 * it.
 */
#include "Engine/Core/StackTrace.h"

#include <cstdint>
#include <filesystem>
#include <vector>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "Engine/Core/TypeName.h"

namespace Dunvark {
namespace {

constexpr int MaxFrames = 32;

std::string DescribeFrame(void* address) {
    Dl_info place{};
    if (!dladdr(address, &place) || !place.dli_fname) return fmt::format("{}", address);
    if (place.dli_sname) return ReadableName(place.dli_sname);
    // Counted from where the module was loaded, so it does not depend on the load address.
    const auto offset = reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(place.dli_fbase);
    return fmt::format("{}+{:#x}", std::filesystem::path(place.dli_fname).filename().string(), offset);
}

bool IsReportingCall(std::string_view name) {
    // A demangled template function starts with its return type, hence the form with `void`.
    return name.starts_with("StackTrace") || name.starts_with("Log::") || name.starts_with("void Log::");
}

}  // namespace

std::string StackTrace() {
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const std::string name = DescribeFrame(frames[i]);
        if (!IsReportingCall(name)) lines.push_back("    at " + name);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace Dunvark
