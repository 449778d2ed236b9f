#pragma once

#include <stdexcept>

#include <fmt/format.h>

namespace Dunvark {

/// The game could not be driven as asked, or is not as expected. The message says what was found.
class Failure : public std::runtime_error {
public:
    template <class... Args>
    explicit Failure(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace Dunvark
