#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

class BoxShape;
class Shape;

/// Tells a map's designer what reaches into an area.
class AreaIntersectionChecker final : public Component {
public:
    Ref<BoxShape> areaCollider;

    void DeclareFields(Fields& fields) override;
    /// Runs Test with `--editor`.
    void OnStart() override;

    bool IsColliderIntersectingArea(const Shape& shape) const;
    /// Logs every shape that overlaps the area.
    void Test() const;
};

}  // namespace Dunvark
