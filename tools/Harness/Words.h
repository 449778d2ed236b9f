#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Dunvark {

/// The words of a script's line. Double quotes keep spaces and '#' in a word; otherwise a word that begins with '#'
/// starts a comment. What cannot be read throws std::invalid_argument.
class Words {
public:
    explicit Words(std::string_view line);

    size_t Count() const { return words_.size(); }
    const std::string& operator[](size_t index) const { return words_.at(index); }
    /// The words from `first` on, without the last `leaveOut`, joined by spaces.
    std::string Join(size_t first, size_t leaveOut = 0) const;
    float Number(size_t index) const;
    /// A number from zero to a day.
    float Seconds(size_t index) const;

    /// Removes the leading words if they are those of `phrase`.
    bool Take(std::string_view phrase);
    /// Whether the count suits a usage such as "NAME [SECONDS]" or "WIDGET TEXT...".
    bool Fit(std::string_view usage) const;

private:
    std::vector<std::string> words_;
};

}  // namespace Dunvark
