/*
 * Picks the data folder from XDG_DATA_HOME, else from HOME, else from the user database, and
 * creates nothing.
 */
#include "Engine/Core/DataDir.h"

#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace Dunvark {
namespace {

std::filesystem::path FromEnvironment(const char* variable) {
    const char* text = std::getenv(variable);
    // An unset variable gives an empty path, which is not absolute and so is passed over like a
    // relative one.
    return text ? text : "";
}

std::filesystem::path HomeDir() {
    if (auto home = FromEnvironment("HOME"); home.is_absolute()) return home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw std::runtime_error("there is no home folder for saves: set XDG_DATA_HOME");
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : HomeDir() / ".local/share") / "dunvark";
}

}  // namespace Dunvark
