/*
 * Splits a script's line into words and reads them back as text, numbers or times. Take and Fit
 * parse their own argument with the same constructor, so phrases and usages split just as lines
 * do.
 */
#include "Harness/Words.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <span>
#include <sstream>

#include <fmt/format.h>

namespace Dunvark {

Words::Words(std::string_view line) {
    std::istringstream stream{std::string(line)};
    while (!(stream >> std::ws).eof() && stream.peek() != '#') {
        // Reading runs into the end of the line when a quote stays open, which fails the stream.
        if (!(stream >> std::quoted(words_.emplace_back()))) throw std::invalid_argument("a quote is not closed");
    }
}

// Needs first + leaveOut <= Count(), as the length is unsigned. Of five words, Join(1, 1) gives
// the middle three.
std::string Words::Join(size_t first, size_t leaveOut) const {
    return fmt::to_string(fmt::join(std::span(words_).subspan(first, Count() - first - leaveOut), " "));
}

float Words::Number(size_t index) const {
    const std::string_view word = (*this)[index];
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // from_chars stops at the s of "3s" and accepts "inf" and "nan", hence the two further checks.
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) {
        throw std::invalid_argument(fmt::format("{} is no number", word));
    }
    return number;
}

float Words::Seconds(size_t index) const {
    constexpr float Day = 24 * 60 * 60;
    const float seconds = Number(index);
    if (seconds < 0 || seconds > Day) throw std::invalid_argument(fmt::format("{} is no length of time", seconds));
    return seconds;
}

bool Words::Take(std::string_view phrase) {
    const std::vector<std::string> wanted = Words(phrase).words_;
    // If the line is shorter than the phrase, theirs stops before its end and nothing is removed.
    const auto [mine, theirs] = std::ranges::mismatch(words_, wanted);
    if (theirs != wanted.end()) return false;
    words_.erase(words_.begin(), mine);
    return true;
}

bool Words::Fit(std::string_view usage) const {
    const size_t most = Words(usage).Count();
    // Each '[' makes one word optional: "NAME [SECONDS]" fits one or two words.
    const size_t least = most - std::ranges::count(usage, '[');
    return Count() >= least && (Count() <= most || usage.find("...") != usage.npos);
}

}  // namespace Dunvark
