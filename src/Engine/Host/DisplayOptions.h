#pragma once

#include <string_view>

namespace Dunvark {

enum class DisplayMode {
    None,       ///< frames are not drawn, though a screenshot can be
    Offscreen,  ///< every frame is drawn, with no need of a display
    Window,
};

struct DisplayOptions {
    DisplayMode mode = DisplayMode::None;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;

    /// Takes the size from a text such as "1280x720". False, with nothing changed, when it is no usable size.
    bool ParseSize(std::string_view text);
};

}  // namespace Dunvark
