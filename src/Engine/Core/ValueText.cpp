// Value to and from JSON text.
#include <algorithm>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Value.h"

namespace Dunvark {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps every recursive walk of a tree far from the end of the stack.
constexpr size_t MaxDepth = 128;
/// Whole numbers up to this size are exact in a double.
constexpr double MaxExactInteger = 0x1p53;
constexpr int IndentSpaces = 2;

/// Builds the tree from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    // `text_` is only a view, so the caller's text must outlive the builder; `input_` has its own
    // copy.
    explicit TreeBuilder(std::string_view text) : text_(text), input_(std::string(text)) {}

    // The parser calls the handlers below, which either return true or throw, so its result is not
    // needed. For `{"a":[1]}` an object is opened, `a` is added with a null value, a list is
    // opened and receives 1, and the two closes move the list into `a` and the object into
    // `root_`. The tree is moved out, so a builder serves once.
    Value Build() {
        Json::sax_parse(input_, this, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
        return std::move(root_);
    }

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(number_integer_t number) override { return Add(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return Add(static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return Add(number); }
    bool string(string_t& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { Fail("binary data"); }
    bool start_object(size_t) override { return Open(Value::Object{}); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Value::Array{}); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override {
        if (open_.back().Find(name)) Fail(fmt::format("duplicate key \"{}\"", name));
        // The null is a placeholder that Add replaces once the value is complete.
        open_.back().AsObject().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const Json::exception& error) override {
        // The library's message starts with its own error code and position.
        const std::string_view message = error.what();
        // Cuts everything up to the first colon and space; a message without them is used whole.
        const size_t colon = message.find(": ");
        Fail(colon == message.npos ? message : message.substr(colon + 2));
    }

private:
    bool Add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else if (open_.back().IsArray()) {
            open_.back().AsArray().push_back(std::move(value));
        } else {
            // The last member is the one whose key was just read.
            open_.back().AsObject().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Value container) {
        // Counts the containers now open: 128 may be nested, and the 129th fails.
        if (open_.size() == MaxDepth) Fail("nested too deeply");
        open_.push_back(std::move(container));
        return true;
    }

    bool Close() {
        // A container joins its parent only when complete, so no pointers into growing vectors are
        // needed.
        Value container = std::move(open_.back());
        open_.pop_back();
        return Add(std::move(container));
    }

    [[noreturn]] void Fail(std::string_view problem) {
        // Asks the buffer for its position, as the stream's own tellg fails once the end has been
        // reached.
        const std::streamoff consumed = input_.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        // Leaves out the last character read, so a newline that is itself the problem counts
        // towards the line it ends. The lower bound of 0 covers an empty text.
        const std::string_view before = text_.substr(0, std::max<std::streamoff>(consumed - 1, 0));
        throw DataError(fmt::format("line {}: {}", std::ranges::count(before, '\n') + 1, problem));
    }

    std::string_view text_;
    std::istringstream input_;
    std::vector<Value> open_;
    Value root_;
};

Json NumberToJson(double number) {
    // Whole numbers are written without a fraction, 3 and not 3.0. The size test comes first and
    // also keeps the cast in range; infinities and NaN fail it and stay doubles.
    const bool whole = std::abs(number) <= MaxExactInteger && number == std::trunc(number);
    return whole ? Json(static_cast<int64_t>(number)) : Json(number);
}

Json ToJson(const Value& value) {
    if (value.IsNull()) return nullptr;
    if (value.IsBool()) return value.AsBool();
    if (value.IsNumber()) return NumberToJson(value.AsNumber());
    if (value.IsString()) return value.AsString();
    if (value.IsArray()) {
        Json items = Json::array();
        for (const Value& item : value.AsArray()) items.push_back(ToJson(item));
        return items;
    }
    Json members = Json::object();
    // The ordered JSON type appends new keys at the end, which keeps the members' order.
    for (const auto& [key, member] : value.AsObject()) members[key] = ToJson(member);
    return members;
}

}  // namespace

Value Value::Parse(std::string_view text) { return TreeBuilder(text).Build(); }

std::string Value::Dump() const {
    // Bytes that are not valid UTF-8 are written as the replacement character, where the default
    // handler would throw. Other text beyond ASCII is written unescaped.
    return ToJson(*this).dump(IndentSpaces, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace Dunvark
