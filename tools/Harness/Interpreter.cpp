/*
 * Runs scripts by reading a line, finding its command in the table and calling that command's
 * function. An include comes back into RunFile, so scripts nest, and running_ holds the chain of
 * them. Each level puts its own script and line before a failure, so one in an included file names
 * the including lines too.
 */
#include "Harness/Interpreter.h"

#include <algorithm>
#include <fstream>

#include "Harness/Failure.h"
#include "Harness/Words.h"

namespace Dunvark {

void Interpreter::RunFile(const std::filesystem::path& file) {
    std::ifstream script(file);
    // A directory can open as a stream and then yield no lines, which would pass for an empty
    // script.
    if (!script || std::filesystem::is_directory(file)) throw Failure("cannot read {}", file.string());
    Run(script, file);
}

void Interpreter::Run(std::istream& script, const std::filesystem::path& name) {
    running_.push_back(name);
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& failure) {
            // Popped on failure too, so that running_ matches the scripts still being run.
            running_.pop_back();
            throw Failure("{}, line {}: {}: {}", name.filename().string(), number, line, failure.what());
        }
    }
    running_.pop_back();
}

void Interpreter::RunLine(std::string_view line) {
    Words words(line);
    if (words.Count() == 0) return;
    for (const Command& command : Commands()) {
        // The first name that matches settles the command: wrong arguments then fail, and later
        // entries are not tried.
        if (!words.Take(command.name)) continue;
        if (!words.Fit(command.usage)) throw Failure("usage: {} {}", command.name, command.usage);
        return command.run(*this, words);
    }
    throw Failure("unknown command");
}

void Interpreter::Include(const std::filesystem::path& file) {
    // Normalized so that "a/../b.txt" and "b.txt" count as the same script in the check for
    // cycles.
    const std::filesystem::path path = (running_.back().parent_path() / file).lexically_normal();
    if (std::ranges::count(running_, path) > 0) throw Failure("{} includes itself", file.string());
    RunFile(path);
}

}  // namespace Dunvark
