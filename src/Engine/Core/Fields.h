#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Codec.h"

/// Inside DeclareFields(Fields& fields): declares a member under its own name.
#define FIELD(member) fields(#member, member)

namespace Dunvark {

/// The fields of one object. A type lists them once, for loading, saving and copying alike:
///     void DeclareFields(Fields& fields) { FIELD(speed); fields("range", range_); }
class Fields {
public:
    /// A Codec without its type.
    struct Operations {
        void (*read)(void* target, const Value& value, FieldContext& context);
        Value (*write)(const void* source);
        void (*copy)(void* to, const void* from, FieldContext& context);
    };

    struct Field {
        std::string_view name;
        void* address;
        const Operations* operations;
    };

    template <class T>
    static Fields Of(T& object) {
        Fields fields;
        object.DeclareFields(fields);
        return fields;
    }

    /// The name must outlive this list.
    template <class T>
    void operator()(std::string_view name, T& member) {
        Add({name, &member, &OperationsOf<T>});
    }

    std::span<const Field> All() const { return fields_; }
    const Field* Find(std::string_view name) const;

    /// Sets the fields that `object` names; the others keep their values.
    void Read(const Value& object, FieldContext& context) const;
    void ReadField(std::string_view name, const Value& value, FieldContext& context) const;
    Value Write() const;
    /// `source` lists an object of the same type.
    void CopyFrom(const Fields& source, FieldContext& context) const;

private:
    template <class T>
    static constexpr Operations OperationsOf{
        [](void* target, const Value& value, FieldContext& context) {
            ReadValue(*static_cast<T*>(target), value, context);
        },
        [](const void* source) { return ToValue(*static_cast<const T*>(source)); },
        [](void* to, const void* from, FieldContext& context) {
            CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), context);
        },
    };

    void Add(const Field& field);

    std::vector<Field> fields_;
};

template <class T>
concept HasFields = requires(T& object, Fields& fields) {
    object.DeclareFields(fields);
};

template <HasFields T>
void ReadFields(T& object, const Value& value, FieldContext& context) {
    Fields::Of(object).Read(value, context);
}

// Declaring fields changes nothing, which makes the casts below safe.

template <HasFields T>
Value WriteFields(const T& object) {
    return Fields::Of(const_cast<T&>(object)).Write();
}

template <HasFields T>
void CopyFields(T& to, const T& from, FieldContext& context) {
    Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), context);
}

template <HasFields T>
struct Codec<T> {
    static void Read(T& target, const Value& value, FieldContext& context) { ReadFields(target, value, context); }
    static Value Write(const T& source) { return WriteFields(source); }
    static void Copy(T& to, const T& from, FieldContext& context) { CopyFields(to, from, context); }
};

}  // namespace Dunvark
