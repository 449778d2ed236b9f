#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Dunvark {

/// A test such as ">= 100". The operators are ==, !=, <, <=, >, >= and, for lists and texts, `has` and `lacks`.
/// Numbers that differ only by rounding are equal.
class Comparison {
public:
    /// `operand` is JSON, or else a bare text. Throws std::invalid_argument for an unknown operator.
    Comparison(std::string_view operation, const std::string& operand);

    /// Throws Failure, saying what `subject` is, unless the test holds.
    void Check(std::string_view subject, const Value& found) const;

private:
    bool (*holds_)(const Value& found, const Value& operand);
    Value operand_;
};

}  // namespace Dunvark
