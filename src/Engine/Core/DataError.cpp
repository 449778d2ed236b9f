/*
 * Builds an error's path from the inside out, as each enclosing level puts its own name in front.
 */
#include "Engine/Core/DataError.h"

#include <fmt/format.h>

namespace Dunvark {

DataError::DataError(std::string path, std::string problem)
    : std::runtime_error(path.empty() ? problem : path + ": " + problem),
      path_(std::move(path)),
      problem_(std::move(problem)) {}

DataError DataError::InField(std::string_view name) const {
    // No dot goes before a bracket: speed, [2].speed, then items[2].speed.
    const bool needsDot = !path_.empty() && path_.front() != '[';
    return {fmt::format("{}{}{}", name, needsDot ? "." : "", path_), problem_};
}

DataError DataError::InItem(size_t index) const { return InField(fmt::format("[{}]", index)); }

}  // namespace Dunvark
