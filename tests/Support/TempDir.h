#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Dunvark {

/// A new, empty folder that is deleted with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }
    /// Adds the folders on the way as needed.
    void Write(const std::filesystem::path& file, std::string_view content) const;
    /// Empty when there is no such file.
    std::string Read(const std::filesystem::path& file) const;

private:
    std::filesystem::path path_;
};

}  // namespace Dunvark
