/*
 * Gathers facts about a Linux machine from /proc, uname, SDL and the GL driver, and looks through
 * its network links. The helpers fall back on "Unknown" or zero when a source has nothing to say,
 * so one missing fact does not cost the others.
 */
#include "Engine/Host/Device.h"

#include <fstream>

#include <GLES3/gl3.h>
#include <SDL_cpuinfo.h>
#include <SDL_video.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "Engine/Host/Display.h"

namespace Dunvark {
namespace {

constexpr const char* Unknown = "Unknown";

// Takes the first "model name" line and returns what follows its first ": ", so "model name : Foo
// 300" gives "Foo 300".
std::string ProcessorName() {
    std::ifstream info("/proc/cpuinfo");
    for (std::string line; std::getline(info, line);) {
        const size_t colon = line.find(": ");
        if (line.starts_with("model name") && colon != std::string::npos) return line.substr(colon + 2);
    }
    return Unknown;
}

std::string GlText(GLenum name) {
    const GLubyte* text = Screen().HasGl() ? glGetString(name) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : Unknown;
}

// Stays at zero without a context or the NVIDIA extension. The driver counts in kilobytes, so
// 8388608 becomes 8192.
int GraphicsMemoryMb() {
    constexpr GLenum DedicatedMemoryKb = 0x9047;
    GLint kilobytes = 0;
    if (Screen().HasGl() && SDL_GL_ExtensionSupported("GL_NVX_gpu_memory_info")) {
        glGetIntegerv(DedicatedMemoryKb, &kilobytes);
    }
    return kilobytes / 1024;
}

/// The machine's own id is private, so only a digest of it is given out.
std::string UniqueId(std::string_view hostName) {
    std::string machineId;
    std::ifstream("/etc/machine-id") >> machineId;
    // Sixteen hex digits, padded with zeros. The host name is part of the digest, so renaming the
    // machine changes the id.
    return fmt::format("{:016x}", std::hash<std::string>()(fmt::format("Dunvark {} {}", machineId, hostName)));
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    utsname system{};
    uname(&system);
    return {.operatingSystem = fmt::format("{} {} {}", system.sysname, system.release, system.machine),
            .type = "Desktop",
            .name = system.nodename,
            .processor = ProcessorName(),
            .memoryMb = SDL_GetSystemRAM(),
            .graphicsName = GlText(GL_RENDERER),
            .graphicsVersion = GlText(GL_VERSION),
            .graphicsInterface = "OpenGL ES 3",
            .graphicsMemoryMb = GraphicsMemoryMb(),
            .uniqueId = UniqueId(system.nodename)};
}

bool IsNetworkReachable() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) {
        // One running link that is not the loopback is enough. This does not tell whether any
        // remote host answers.
        reachable |= (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(links);
    return reachable;
}

}  // namespace Dunvark
