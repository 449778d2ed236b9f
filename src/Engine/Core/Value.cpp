/*
 * Implements the JSON tree as a kind plus one field for each sort of content, of which only the
 * one matching the kind is in use. The typed accessors check the kind first and throw on a
 * mismatch. Lookups in objects go through the same check and then search the members one by one.
 */
#include "Engine/Core/Value.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

namespace Dunvark {
namespace {

std::string_view Describe(Value::Kind kind) {
    // Indexed by kind, so the order must match the enumerators.
    constexpr std::array Descriptions{"null", "true or false", "a number", "a string", "a list", "an object"};
    return Descriptions[static_cast<size_t>(kind)];
}

}  // namespace

Value::Value() = default;
// A flag is kept as 0 or 1 in `number_`.
Value::Value(Kind kind, double number) : kind_(kind), number_(number) {}
Value::Value(double number) : Value(Kind::Number, number) {}
Value::Value(std::string text) : kind_(Kind::String), text_(std::move(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(Array items) : kind_(Kind::Array), items_(std::move(items)) {}
Value::Value(Object members) : kind_(Kind::Object), members_(std::move(members)) {}
Value::Value(const Value&) = default;
// The source keeps its kind and number; only its text, items and members are moved out.
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;
// Members are compared in order, so objects with the same members in another order are unequal.
bool Value::operator==(const Value&) const = default;

// The argument is complete before anything here changes, so assigning a value's own member to it
// works. The old content leaves with `other` at the end.
Value& Value::operator=(Value other) noexcept {
    kind_ = other.kind_;
    number_ = other.number_;
    text_.swap(other.text_);
    items_.swap(other.items_);
    members_.swap(other.members_);
    return *this;
}

void Value::Expect(Kind kind) const {
    if (kind_ != kind) throw DataError(fmt::format("expected {}, found {}", Describe(kind), Describe(kind_)));
}

bool Value::AsBool() const {
    Expect(Kind::Bool);
    return number_ != 0;
}

double Value::AsNumber() const {
    Expect(Kind::Number);
    return number_;
}

const std::string& Value::AsString() const {
    Expect(Kind::String);
    return text_;
}

const Value::Array& Value::AsArray() const {
    Expect(Kind::Array);
    return items_;
}

Value::Array& Value::AsArray() {
    Expect(Kind::Array);
    return items_;
}

const Value::Object& Value::AsObject() const {
    Expect(Kind::Object);
    return members_;
}

Value::Object& Value::AsObject() {
    Expect(Kind::Object);
    return members_;
}

// Throws when this is not an object, a null value included.
const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(AsObject(), key, &Member::key);
    return found == members_.end() ? nullptr : &found->value;
}

// Casting const away is sound because this overload runs only on a value that is not const.
Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::At(std::string_view key) const {
    if (const Value* member = Find(key)) return *member;
    throw DataError("missing field").InField(key);
}

Value& Value::Set(std::string_view key, Value value) {
    if (IsNull()) kind_ = Kind::Object;
    if (Value* member = Find(key)) return *member = std::move(value);
    members_.push_back({std::string(key), std::move(value)});
    // The reference holds until the members change, as a later append may move them all.
    return members_.back().value;
}

bool Value::Erase(std::string_view key) {
    const auto found = std::ranges::find(AsObject(), key, &Member::key);
    if (found == members_.end()) return false;
    members_.erase(found);
    return true;
}

}  // namespace Dunvark
