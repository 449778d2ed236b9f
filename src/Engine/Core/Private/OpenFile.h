#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Dunvark {

/// An open file or folder. Every failure throws std::system_error naming the path.
class OpenFile {
public:
    /// `flags` are those of open(2).
    OpenFile(std::filesystem::path path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::string ReadAll();
    void WriteAll(std::string_view bytes);
    /// Returns once the content is on the disk.
    void Sync();
    /// Waits for other processes that hold the lock, then holds it until closed.
    void Lock();

private:
    template <class Call>
    auto Checked(std::string_view action, Call call) const;

    std::filesystem::path path_;
    int descriptor_;
};

}  // namespace Dunvark
