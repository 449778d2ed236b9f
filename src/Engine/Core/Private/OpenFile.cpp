/*
 * Wraps POSIX file calls. All but the close go through one helper, which repeats interrupted calls
 * and throws on other failures. The descriptor lives from constructor to destructor, and closing
 * it also gives up the lock.
 */
#include "Engine/Core/Private/OpenFile.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Dunvark {
namespace {

constexpr mode_t NewFileMode = 0644;
constexpr size_t ReadChunkBytes = 4096;

}  // namespace

/// Repeats a system call that a signal interrupted.
template <class Call>
auto OpenFile::Checked(std::string_view action, Call call) const {
    while (true) {
        if (const auto result = call(); result >= 0) return result;
        // Copied at once, since building the message could change errno.
        if (const int code = errno; code != EINTR) {
            throw std::system_error(code, std::generic_category(), fmt::format("cannot {} {}", action, path_.string()));
        }
    }
}

// `path_` has to be initialised first, because a failed open names it in the exception.
OpenFile::OpenFile(std::filesystem::path path, int flags)
    : path_(std::move(path)),
      descriptor_(Checked("open", [&] { return open(path_.c_str(), flags | O_CLOEXEC, NewFileMode); })) {}

OpenFile::~OpenFile() { close(descriptor_); }

std::string OpenFile::ReadAll() {
    std::string bytes;
    std::array<char, ReadChunkBytes> chunk;
    // A count of 0 is the end of the file and ends the loop.
    while (const ssize_t count = Checked("read", [&] { return read(descriptor_, chunk.data(), chunk.size()); })) {
        bytes.append(chunk.data(), count);
    }
    return bytes;
}

void OpenFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part: of 10 bytes with 4 taken, the last 6 go round again.
        bytes.remove_prefix(Checked("write", [&] { return write(descriptor_, bytes.data(), bytes.size()); }));
    }
}

void OpenFile::Sync() {
    Checked("sync", [&] { return fsync(descriptor_); });
}

void OpenFile::Lock() {
    Checked("lock", [&] { return flock(descriptor_, LOCK_EX); });
}

}  // namespace Dunvark
