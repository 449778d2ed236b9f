#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Modeling/Skin.h"

namespace Dunvark {

ENUM_NAMES(SolidAxis, x, y, z);

/// How finely a form is meshed.
struct FormDetail {
    /// A solid is left out once it is shorter or thinner than this many pixels.
    static constexpr float ShortestPixels = 1.5f;
    static constexpr float ThinnestPixels = 0.35f;

    float error = 0;  ///< what a pixel covers, in the form's own metres; 0 for everything
    std::optional<bool> smooth;
    std::optional<Vec2> tile;

    /// `length`, or 0 when a bevel of that size would not be seen.
    float Visible(float length) const { return length > error ? length : 0; }
    /// As many of `sides` as it takes for a circle to look the same.
    int Sides(int sides, float radius) const;
    /// Meshes the skin, with its smoothing changed as `smooth` asks.
    Mesh Finish(Skin skin) const;
};

/// The geometry of one kind of solid, before it is coloured and placed.
class Form {
public:
    virtual ~Form() = default;

    /// The field named after the kind holds its main measure.
    virtual void DeclareFields(Fields& fields) = 0;
    /// Throws DataError for measures that make no solid.
    virtual void Check() const = 0;
    virtual Mesh Build(const FormDetail& detail) const = 0;

protected:
    /// Limits for Skin's smoothing, in degrees.
    static constexpr float GentleBend = 35;
    static constexpr float RoundBend = 85;

    static void CheckSides(int sides);
};

/// Throws a DataError with the text unless the condition holds.
void Demand(bool condition, const char* problem);

std::unique_ptr<Form> MakeBox();
std::unique_ptr<Form> MakeCylinder();
std::unique_ptr<Form> MakeCone();
std::unique_ptr<Form> MakeSphere();
std::unique_ptr<Form> MakeLathe();
std::unique_ptr<Form> MakeExtrusion();
std::unique_ptr<Form> MakeLoft();
std::unique_ptr<Form> MakeRod();
std::unique_ptr<Form> MakeQuad();
std::unique_ptr<Form> MakeDisc();

}  // namespace Dunvark
