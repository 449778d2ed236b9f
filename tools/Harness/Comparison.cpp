/*
 * Turns an operator and an operand, both given as text, into a test that can be run on many
 * values. The constructor does the lookup and the parsing, so an unknown operator shows up before
 * anything is checked; Check then throws if the test does not hold.
 */
#include "Harness/Comparison.h"

#include <algorithm>
#include <map>

#include "Harness/Failure.h"
#include "Harness/StateReport.h"

namespace Dunvark {
namespace {

// An absolute difference, whatever the size of the numbers.
constexpr double Rounding = 1e-4;

using Test = bool (*)(const Value&, const Value&);

bool Equal(const Value& a, const Value& b) {
    return a.IsNumber() && b.IsNumber() ? std::abs(a.AsNumber() - b.AsNumber()) <= Rounding : a == b;
}

// Leaves out what Equal accepts, so that < and == never hold together. 99.99995 is not < 100, but
// it is >= 100.
bool Less(const Value& a, const Value& b) { return a.AsNumber() < b.AsNumber() && !Equal(a, b); }

bool Has(const Value& whole, const Value& part) {
    // In a text, any stretch of it will do; in a list, a whole item must be equal, numbers again
    // within the rounding.
    if (whole.IsString()) return whole.AsString().find(part.AsString()) != std::string::npos;
    return std::ranges::any_of(whole.AsArray(), [&](const Value& item) { return Equal(item, part); });
}

Test TestNamed(std::string_view operation) {
    static const std::map<std::string_view, Test> tests{
        {"==", Equal},
        {"!=", [](const Value& a, const Value& b) { return !Equal(a, b); }},
        {"<", Less},
        {"<=", [](const Value& a, const Value& b) { return Less(a, b) || Equal(a, b); }},
        {">", [](const Value& a, const Value& b) { return Less(b, a); }},
        {">=", [](const Value& a, const Value& b) { return Less(b, a) || Equal(a, b); }},
        {"has", Has},
        {"lacks", [](const Value& a, const Value& b) { return !Has(a, b); }},
    };
    const auto found = tests.find(operation);
    if (found == tests.end()) throw std::invalid_argument(fmt::format("{} is no operator", operation));
    return found->second;
}

// 12 becomes a number, while a bare word such as Blue is no JSON and stays a text.
Value ParseOperand(const std::string& text) try { return Value::Parse(text); } catch (const DataError&) {
    return text;
}

}  // namespace

Comparison::Comparison(std::string_view operation, const std::string& operand)
    : holds_(TestNamed(operation)), operand_(ParseOperand(operand)) {}

void Comparison::Check(std::string_view subject, const Value& found) const {
    // Quotes do not reach this far, so it is what was found that makes 12 a text.
    const Value operand = found.IsString() && !operand_.IsString() ? Value(OneLine(operand_)) : operand_;
    if (!holds_(found, operand)) throw Failure("{} is {}", subject, OneLine(found));
}

}  // namespace Dunvark
