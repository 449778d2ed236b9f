#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Dunvark {

struct ViewOptions {
    using Point = std::array<float, 3>;

    std::vector<std::string> subjects;
    std::filesystem::path out = "view.png";
    /// Degrees round from the subject's front towards its right, and above the horizon.
    std::vector<std::array<float, 2>> angles;
    std::optional<Point> eye;
    std::optional<Point> target;
    std::optional<float> fieldOfView;
    std::optional<std::string> paint;
    float seconds = 0;
    int quality = 2;
    int level = -1;  ///< of detail; negative leaves it to the distance
    int columns = 0;
    bool transparent = false;
};

}  // namespace Dunvark
