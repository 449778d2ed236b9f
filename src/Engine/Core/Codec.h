#pragma once

#include <array>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/EnumNames.h"
#include "Engine/Core/FieldContext.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Value.h"

namespace Dunvark {

class Curve;

/// How a T is stored in data. A specialisation has
///     static void Read(T& target, const Value& value, FieldContext& context);  // throws DataError
///     static Value Write(const T& source);                                     // if it is ever saved
///     static void Copy(T& to, const T& from, FieldContext& context);           // if assignment will not do
template <class T>
struct Codec;

[[noreturn]] void ThrowNotWritable(const std::type_info& type);

template <class T>
void ReadValue(T& target, const Value& value, FieldContext& context) {
    if (!(value.IsNull() && context.IsLenient())) Codec<T>::Read(target, value, context);
}

template <class T>
Value ToValue(const T& source) {
    if constexpr (requires { Codec<T>::Write(source); }) {
        return Codec<T>::Write(source);
    } else {
        ThrowNotWritable(typeid(T));
    }
}

template <class T>
void CopyValue(T& to, const T& from, FieldContext& context) {
    if constexpr (requires { Codec<T>::Copy(to, from, context); }) {
        Codec<T>::Copy(to, from, context);
    } else {
        to = from;
    }
}

template <class T>
T FromValue(const Value& value, FieldContext& context) {
    T result{};
    ReadValue(result, value, context);
    return result;
}

/// Strict, and with no names of layers, colours or objects.
template <class T>
T FromValue(const Value& value) {
    FieldContext context;
    return FromValue<T>(value, context);
}

/// The codecs that Codec.cpp implements.
template <class T>
struct BasicCodec {
    static void Read(T& target, const Value& value, FieldContext& context);
    static Value Write(const T& source);
};

// clang-format off
template <> struct Codec<bool> : BasicCodec<bool> {};
template <> struct Codec<float> : BasicCodec<float> {};
template <> struct Codec<double> : BasicCodec<double> {};
template <> struct Codec<std::string> : BasicCodec<std::string> {};
template <> struct Codec<Value> : BasicCodec<Value> {};
/// A list, or one number for every axis.
template <> struct Codec<Vec2> : BasicCodec<Vec2> {};
template <> struct Codec<Vec3> : BasicCodec<Vec3> {};
template <> struct Codec<Vec4> : BasicCodec<Vec4> {};
/// Euler angles in degrees.
template <> struct Codec<Quat> : BasicCodec<Quat> {};
/// "#RRGGBB", "#RRGGBBAA", a palette name, or three or four numbers.
template <> struct Codec<Color> : BasicCodec<Color> {};
/// A list of [time, value] or [time, value, slope in, slope out].
template <> struct Codec<Curve> : BasicCodec<Curve> {};
/// A list of layer names or numbers, "All", or {"except": [...]}.
template <> struct Codec<LayerMask> : BasicCodec<LayerMask> {};
// clang-format on

/// A whole number within the limits.
double ReadInteger(const Value& value, double lowest, double highest);

template <std::integral T>
struct Codec<T> {
    static void Read(T& target, const Value& value, FieldContext&) {
        using Limits = std::numeric_limits<T>;
        target = static_cast<T>(ReadInteger(value, Limits::lowest(), static_cast<double>(Limits::max())));
    }
    static Value Write(T source) { return static_cast<double>(source); }
};

template <NamedEnum T>
struct Codec<T> {
    static void Read(T& target, const Value& value, FieldContext&) {
        target = static_cast<T>(EnumTableOf(T{}).Require(value.AsString()));
    }
    static Value Write(T source) {
        if (EnumName(source).empty()) ThrowNotWritable(typeid(T));
        return std::string(EnumName(source));
    }
};

/// A path that the context resolves, or null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& target, const Value& value, FieldContext& context) {
        Referable* found = value.IsNull() ? nullptr : context.ResolveReference(value.AsString(), {typeid(T), Accepts});
        target = dynamic_cast<T*>(found);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, FieldContext& context) {
        Referable* original = Referable::Resolve(from.GetHandle());
        to = dynamic_cast<T*>(original ? context.Remap(*original) : nullptr);
    }
    static bool Accepts(const Referable& candidate) {
        const T* match = dynamic_cast<const T*>(&candidate);
        return match != nullptr;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& target, const Value& value, FieldContext& context) {
        if (value.IsNull()) return target.reset();
        ReadValue(target ? *target : target.emplace(), value, context);
    }
    static Value Write(const std::optional<T>& source) { return source ? ToValue(*source) : Value(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, FieldContext& context) {
        if (!from) return to.reset();
        CopyValue(to.emplace(), *from, context);
    }
};

/// A list of exactly `count` items.
const Value::Array& RequireItems(const Value& value, size_t count);

/// Lists, of any length or a fixed one.
template <class List>
struct ListCodec {
    static void Read(List& target, const Value& value, FieldContext& context) {
        Reset(target, value.AsArray().size());
        const Value::Array& items = RequireItems(value, target.size());
        for (size_t i = 0; i < items.size(); ++i) {
            try {
                target[i] = FromValue<typename List::value_type>(items[i], context);
            } catch (const DataError& error) {
                throw error.InItem(i);
            }
        }
    }
    static Value Write(const List& source) {
        Value::Array items;
        for (const auto& item : source) items.push_back(ToValue(item));
        return items;
    }
    static void Copy(List& to, const List& from, FieldContext& context) {
        if constexpr (std::is_arithmetic_v<typename List::value_type>) {
            to = from;
        } else {
            Reset(to, from.size());
            for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], context);
        }
    }

private:
    static void Reset(List& list, [[maybe_unused]] size_t size) {
        if constexpr (requires { list.resize(size); }) list = List(size);
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

template <class T>
concept MapByName = requires {
    typename T::mapped_type;
}
&&(std::same_as<typename T::key_type, std::string> || NamedEnum<typename T::key_type>);

/// An object whose keys are strings or an enum's names.
template <MapByName Map>
struct Codec<Map> {
    static void Read(Map& target, const Value& value, FieldContext& context) {
        target.clear();
        for (const auto& [key, member] : value.AsObject()) {
            try {
                ReadValue(target[FromValue<typename Map::key_type>(key)], member, context);
            } catch (const DataError& error) {
                throw error.InField(key);
            }
        }
    }
    static Value Write(const Map& source) {
        Value object = Value::Object{};
        for (const auto& [key, member] : source) object.Set(ToValue(key).AsString(), ToValue(member));
        return object;
    }
    static void Copy(Map& to, const Map& from, FieldContext& context) {
        to.clear();
        for (const auto& [key, member] : from) CopyValue(to[key], member, context);
    }
};

}  // namespace Dunvark
