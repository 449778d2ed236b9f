/*
 * Reads, writes and copies an object through a list of name, address and type-erased operations.
 * The list points into the object, so it must not outlive it or be used after the object moves.
 */
#include "Engine/Core/Fields.h"

#include <algorithm>

namespace Dunvark {

void Fields::Add(const Field& field) { fields_.push_back(field); }

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

void Fields::Read(const Value& object, FieldContext& context) const {
    // Goes in the order of the data, so a field that throws leaves the earlier ones already
    // changed.
    for (const auto& [name, value] : object.AsObject()) ReadField(name, value, context);
}

void Fields::ReadField(std::string_view name, const Value& value, FieldContext& context) const {
    try {
        if (const Field* field = Find(name)) {
            field->operations->read(field->address, value, context);
        } else if (!context.IsLenient()) {
            throw DataError("unknown field");
        }
    } catch (const DataError& error) {
        // Nested objects pass through here once per level, so the error collects the names from
        // the inside out.
        throw error.InField(name);
    }
}

Value Fields::Write() const {
    Value object = Value::Object{};
    for (const Field& field : fields_) object.Set(field.name, field.operations->write(field.address));
    return object;
}

void Fields::CopyFrom(const Fields& source, FieldContext& context) const {
    // Each member type has one Operations object, so equal pointers in equal order mean matching
    // types. Checked before the loop, because copy casts both addresses blindly.
    if (!std::ranges::equal(fields_, source.fields_, {}, &Field::operations, &Field::operations)) {
        throw std::logic_error("copy between objects with different fields");
    }
    for (size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].operations->copy(fields_[i].address, source.fields_[i].address, context);
    }
}

}  // namespace Dunvark
