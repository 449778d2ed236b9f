/*
 * Fallbacks that let a plain context serve data that names no reference, layer or colour. An error
 * thrown here while a field is read gains that field's name in Fields::ReadField.
 */
#include "Engine/Core/FieldContext.h"

#include <fmt/format.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/DataError.h"

namespace Dunvark {

Referable* FieldContext::ResolveReference(std::string_view path, const ReferenceType&) {
    throw DataError(fmt::format("the reference \"{}\" leads nowhere", path));
}

int FieldContext::LayerIndex(std::string_view name) { throw DataError(fmt::format("unknown layer \"{}\"", name)); }

Color FieldContext::PaletteColor(std::string_view name) { throw DataError(fmt::format("unknown colour \"{}\"", name)); }

Referable* FieldContext::Remap(Referable& original) { return &original; }

}  // namespace Dunvark
