#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Physics/Shape.h"

namespace Dunvark {

struct Model;

/// A shape that takes its form from a model.
class ModelShape : public Shape {
public:
    void DeclareFields(Fields& fields) override;

protected:
    /// The shape's own model, or else that of the node's ModelRenderer. Throws when there are no triangles.
    AssetRef<Model> RequireModel() const;

private:
    AssetRef<Model> model_;
};

}  // namespace Dunvark
