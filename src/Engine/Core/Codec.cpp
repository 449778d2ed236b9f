/*
 * Turns the engine's basic types into data values and back. BasicCodec's Read and Write pick a
 * Decode or Encode overload by type. Vectors, curves and colours given as numbers are read through
 * FromValue again, so the range check for floats holds for their parts too. Malformed input found
 * here is thrown as a DataError.
 */
#include "Engine/Core/Codec.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/TypeName.h"

namespace Dunvark {
namespace {

/// Beyond this a double skips whole numbers.
constexpr double MaxExactInteger = 0x1p53;

void Decode(bool& target, const Value& value, FieldContext&) { target = value.AsBool(); }
void Decode(double& target, const Value& value, FieldContext&) { target = value.AsNumber(); }
void Decode(std::string& target, const Value& value, FieldContext&) { target = value.AsString(); }
void Decode(Value& target, const Value& value, FieldContext&) { target = value; }

void Decode(float& target, const Value& value, FieldContext&) {
    const auto number = static_cast<float>(value.AsNumber());
    // A double too large for a float, such as 1e39, becomes infinite in the cast and is caught
    // here.
    if (!std::isfinite(number)) throw DataError(fmt::format("{} is out of range", value.AsNumber()));
    target = number;
}

template <glm::length_t Size>
void Decode(glm::vec<Size, float>& target, const Value& value, FieldContext&) {
    for (glm::length_t i = 0; i < Size; ++i) {
        // A single number fills every axis, so 2 is read as (2, 2, 2). A list must have exactly
        // Size items.
        target[i] = FromValue<float>(value.IsNumber() ? value : RequireItems(value, Size)[i]);
    }
}

void Decode(Quat& target, const Value& value, FieldContext&) { target = FromEuler(FromValue<Vec3>(value)); }

Color ColorFromText(const std::string& text, FieldContext& context) {
    if (!text.starts_with('#')) return context.PaletteColor(text);
    if (const std::optional<Color> color = ParseColor(text)) return *color;
    throw DataError(fmt::format("\"{}\" is not #RRGGBB or #RRGGBBAA", text));
}

void Decode(Color& target, const Value& value, FieldContext& context) {
    if (value.IsString()) {
        target = ColorFromText(value.AsString(), context);
        return;
    }
    const auto parts = FromValue<std::vector<float>>(value);
    if (parts.size() != 3 && parts.size() != 4) throw DataError("a colour has three or four numbers");
    target = {parts[0], parts[1], parts[2], parts.size() == 4 ? parts[3] : 1};
}

void Decode(Curve& target, const Value& value, FieldContext&) {
    std::vector<CurveKey> keys;
    for (const std::vector<float>& parts : FromValue<std::vector<std::vector<float>>>(value)) {
        if (parts.size() == 2) {
            // The tangents stay empty here, and the Curve constructor chooses them.
            keys.push_back({parts[0], parts[1]});
        } else if (parts.size() == 4) {
            keys.push_back({parts[0], parts[1], parts[2], parts[3]});
        } else {
            // Each key before this one was added to the list, so its size is the index of the bad
            // key: a third key with three numbers is reported at [2].
            throw DataError("a curve key has two or four numbers").InItem(keys.size());
        }
    }
    target = Curve(std::move(keys));
}

LayerMask ReadLayerList(const Value& list, FieldContext& context) {
    LayerMask mask;
    for (const Value& layer : list.AsArray()) {
        const int index = layer.IsString() ? context.LayerIndex(layer.AsString())
                                           : static_cast<int>(ReadInteger(layer, 0, LayerCount - 1));
        mask = mask | LayerMask::Of(index);
    }
    return mask;
}

void Decode(LayerMask& target, const Value& value, FieldContext& context) {
    if (value == Value("All")) {
        target = LayerMask::All();
    } else if (value.IsObject() && value.AsObject().size() == 1) {
        // An object with further keys goes to the list reader instead, so that they are not
        // silently ignored.
        target = ~ReadLayerList(value.At("except"), context);
    } else {
        target = ReadLayerList(value, context);
    }
}

// Takes whatever converts to a Value. A float still goes to the overload below, since a plain
// function beats a template that fits equally well.
Value Encode(const std::convertible_to<Value> auto& source) { return source; }

/// By way of its shortest text, so that 0.9f is written as 0.9.
Value Encode(float source) { return std::strtod(fmt::to_string(source).c_str(), nullptr); }

template <glm::length_t Size>
Value Encode(const glm::vec<Size, float>& source) {
    Value::Array parts;
    for (glm::length_t i = 0; i < Size; ++i) parts.push_back(Encode(source[i]));
    return parts;
}

Value Encode(const Quat& source) { return Encode(ToEuler(source)); }
// Written as four numbers rather than as hex text, which would round each part to one of 256
// steps.
Value Encode(const Color& source) { return Encode(Vec4(source.r, source.g, source.b, source.a)); }

Value Encode(const Curve& source) {
    Value::Array keys;
    for (const CurveKey& key : source.Keys()) {
        // The Curve constructor has filled in both tangents, so they can be read unchecked. A key
        // given with two numbers is therefore saved with four.
        keys.push_back(Encode(Vec4(key.time, key.value, *key.inTangent, *key.outTangent)));
    }
    return keys;
}

// There is no context to look names up in, so layers are written as numbers, and a mask read from
// "except" becomes a plain list.
Value Encode(const LayerMask& source) {
    Value::Array layers;
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (source.Has(layer)) layers.emplace_back(layer);
    }
    return layers;
}

}  // namespace

void ThrowNotWritable(const std::type_info& type) {
    throw DataError(fmt::format("this {} cannot be written as data", TypeName(type)));
}

double ReadInteger(const Value& value, double lowest, double highest) {
    const double number = value.AsNumber();
    // The limits of a 64-bit type are not all exact as doubles: its highest value rounds up to
    // 2^63, which would overflow when cast back. Narrowing to 2^53 rules that out.
    lowest = std::max(lowest, -MaxExactInteger);
    highest = std::min(highest, MaxExactInteger);
    // 2.5 fails the first test, NaN fails them all, and infinity fails the range.
    if (number == std::trunc(number) && number >= lowest && number <= highest) return number;
    throw DataError(fmt::format("expected a whole number from {} to {}, found {}", lowest, highest, number));
}

// The result refers into the value, which must outlive it.
const Value::Array& RequireItems(const Value& value, size_t count) {
    const Value::Array& items = value.AsArray();
    if (items.size() != count) throw DataError(fmt::format("expected {} items, found {}", count, items.size()));
    return items;
}

template <class T>
void BasicCodec<T>::Read(T& target, const Value& value, FieldContext& context) {
    Decode(target, value, context);
}

template <class T>
Value BasicCodec<T>::Write(const T& source) {
    return Encode(source);
}

// The template bodies are visible only in this file, so a type that derives from BasicCodec needs
// a line here to link.
template struct BasicCodec<bool>;
template struct BasicCodec<float>;
template struct BasicCodec<double>;
template struct BasicCodec<std::string>;
template struct BasicCodec<Value>;
template struct BasicCodec<Vec2>;
template struct BasicCodec<Vec3>;
template struct BasicCodec<Vec4>;
template struct BasicCodec<Quat>;
template struct BasicCodec<Color>;
template struct BasicCodec<Curve>;
template struct BasicCodec<LayerMask>;

}  // namespace Dunvark
