#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Bounds.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Collider;
struct Geometry;

/// A collision shape on its node's layer. It belongs to the nearest rigid body at or above its node; without one it
/// is static, or kinematic once its node moves. It follows the node's scale.
class Shape : public EngineComponent {
public:
    float friction = 0.6f;  ///< a contact takes the mean of the two
    float bounciness = 0;   ///< 0..1; a contact takes the mean of the two

    Shape();
    ~Shape() override;

    /// A trigger zone blocks nothing and reports the shapes that are inside it.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    /// Layers that this shape passes through, whatever the layer matrix says.
    LayerMask ExcludedLayers() const { return excludedLayers_; }
    void SetExcludedLayers(LayerMask layers);
    /// Makes the two shapes pass through one another, or collide again.
    void Ignore(Shape& other, bool ignore = true);

    /// Running, without a body, no character's capsule, and still where it was at its first physics step.
    bool IsStatic() const;
    /// Where the node is now. Without size while the shape is not running.
    Bounds WorldBounds() const;

    virtual bool IsConvex() const { return true; }
    /// Appends three world points for each triangle of a running shape; Cross(b - a, c - a) points outwards.
    /// Round shapes are approximated.
    void AppendTriangles(std::vector<Vec3>& corners) const;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    /// For the engine.
    Collider& GetCollider() const { return *collider_; }

protected:
    /// To be called after a change of form.
    void Refresh();
    /// Sets a measure of the form. One that is not a number is refused with a logged error.
    template <class T>
    void Change(T& measure, T value) {
        if (!IsFinite(value)) return RefuseMeasure();
        if (measure == value) return;
        measure = value;
        Refresh();
    }

private:
    friend class Collider;

    virtual Geometry Build(Vec3 scale) const = 0;
    void RefuseMeasure() const;

    bool trigger_ = false;
    LayerMask excludedLayers_;
    std::unique_ptr<Collider> collider_;
};

}  // namespace Dunvark
