#pragma once

#include <set>
#include <string>
#include <string_view>

#include "Engine/Core/Value.h"

namespace Dunvark {

/// The values of a template's params in one placement.
class Params {
public:
    explicit Params(Value values) : values_(std::move(values)) {}

    const Value& Values() const { return values_; }
    /// `value` with every "$label" and "${label}" replaced. Throws DataError for an unknown label.
    Value Substitute(Value value);
    bool WasUsed(const std::string& label) const { return used_.contains(label); }

private:
    const Value& Use(const std::string& label);
    std::string Interpolate(std::string text);

    Value values_;
    std::set<std::string> used_;
};

}  // namespace Dunvark
