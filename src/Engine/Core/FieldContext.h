#pragma once

#include <string_view>
#include <typeinfo>

namespace Dunvark {

class Referable;
struct Color;

/// What a Ref field can point to.
struct ReferenceType {
    const std::type_info& type;
    bool (*accepts)(const Referable& candidate);
};

/// Gives meaning to the names in data. This base knows none: each lookup throws DataError, as overrides do on a miss.
class FieldContext {
public:
    enum class Mode {
        /// For assets: an unknown field is an error.
        Strict,
        /// For saves: unknown fields are skipped and null keeps the default.
        Lenient,
    };

    explicit FieldContext(Mode mode = Mode::Strict) : mode_(mode) {}
    virtual ~FieldContext() = default;

    bool IsLenient() const { return mode_ == Mode::Lenient; }

    virtual Referable* ResolveReference(std::string_view path, const ReferenceType& wanted);
    virtual int LayerIndex(std::string_view name);
    virtual Color PaletteColor(std::string_view name);
    /// What a copied reference to `original` points to; by default the same object.
    virtual Referable* Remap(Referable& original);

private:
    Mode mode_;
};

}  // namespace Dunvark
