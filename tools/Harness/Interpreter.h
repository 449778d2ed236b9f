#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Value.h"

namespace Dunvark {

class Driver;
class Words;

/// Follows scripts, one command a line. The first line that fails throws Failure with its place and what was found.
class Interpreter {
public:
    /// `state` prints to `output`.
    Interpreter(Driver& driver, std::ostream& output) : driver_(driver), output_(output) {}

    void RunFile(const std::filesystem::path& file);
    /// `name` stands in messages, and includes are found beside it.
    void Run(std::istream& script, const std::filesystem::path& name);

private:
    struct Command {
        std::string_view name;
        std::string_view usage;
        void (*run)(Interpreter& self, const Words& arguments);
    };

    static std::span<const Command> Commands();
    void RunLine(std::string_view line);
    void Include(const std::filesystem::path& file);
    void ExpectChange(const Words& arguments) const;

    Driver& driver_;
    std::ostream& output_;
    std::vector<std::filesystem::path> running_;  ///< scripts, the innermost last
    std::map<std::string, double> marks_;         ///< by their path in the state
};

}  // namespace Dunvark
