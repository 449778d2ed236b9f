#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Bounds.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class RigidBody;

/// A collision shape on its node's layer. It belongs to the nearest rigid body at or above its node; without one it
/// is static, or kinematic once its node moves.
class Shape : public EngineComponent {
public:
    /// A trigger zone blocks nothing and reports the shapes that are inside it.
    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    /// Layers that this shape passes through, whatever the layer matrix says.
    void SetExcludedLayers(LayerMask layers);
    /// Makes the two shapes pass through one another, or collide again.
    void Ignore(Shape& other, bool ignore = true);

    Ref<RigidBody> Body() const;
    /// Where the node is now. Without size while the shape is not running.
    Bounds WorldBounds() const;
};

}  // namespace Dunvark
