/*
 * Answers with the version fixed at build time and SDL's name for the platform.
 */
#include "Engine/Host/Application.h"

#include <SDL_platform.h>

namespace Dunvark {

std::string_view Application::Version() { return DUNVARK_VERSION; }
std::string_view Application::Platform() { return SDL_GetPlatform(); }

}  // namespace Dunvark
