/*
 * Makes a uniquely named folder, reads and writes files below it, and removes the whole tree at
 * the end.
 */
#include "Support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Dunvark {

TempDir::TempDir() {
    std::string name = std::filesystem::temp_directory_path() / "dunvark-XXXXXX";
    // mkdtemp replaces the X's in the buffer of `name` itself, so path_ can take the name only
    // afterwards.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::filesystem::path& file, std::string_view content) const {
    std::filesystem::create_directories((path_ / file).parent_path());
    std::ofstream(path_ / file, std::ios::binary) << content;
}

std::string TempDir::Read(const std::filesystem::path& file) const {
    std::ostringstream content;
    content << std::ifstream(path_ / file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace Dunvark
