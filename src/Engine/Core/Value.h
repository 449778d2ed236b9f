#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/DataError.h"

namespace Dunvark {

/// A JSON tree. Objects keep their members in order. Using a value as a kind it is not throws DataError.
class Value {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;
    using Array = std::vector<Value>;
    using Object = std::vector<Member>;

    Value();
    Value(std::same_as<bool> auto flag) : Value(Kind::Bool, flag) {}
    Value(double number);
    Value(std::string text);
    Value(const char* text);
    Value(Array items);
    Value(Object members);
    Value(const Value&);
    Value(Value&&) noexcept;
    /// Safe with a part of this very value.
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Comments are allowed; duplicate keys and very deep nesting are not. The DataError names the line.
    static Value Parse(std::string_view text);
    /// Indented JSON. Numbers that are not finite become null.
    std::string Dump() const;

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    bool AsBool() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// An object's member; null when it has none of that key.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// An object's member that must be there.
    const Value& At(std::string_view key) const;
    /// Replaces or appends a member. A null value becomes an object first.
    Value& Set(std::string_view key, Value value);
    /// False when there was no such member.
    bool Erase(std::string_view key);

    bool operator==(const Value& other) const;

private:
    Value(Kind kind, double number);
    void Expect(Kind kind) const;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    Array items_;
    Object members_;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

}  // namespace Dunvark
