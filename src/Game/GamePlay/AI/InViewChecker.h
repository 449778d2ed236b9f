#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The sight of an AI unit, along its node's z axis. It knows nothing of teams.
class InViewChecker : public Component {
public:
    struct ViewCheckResult {
        bool IsVisible = false;
        float HorizontalAngle = 0;  ///< degrees
        float VerticalAngle = 0;    ///< degrees
        float Distance = 0;         ///< m from the eye
        bool HasLineOfSight = false;
    };

    float ViewRadius = 25;        ///< m
    float HorizontalAngle = 120;  ///< degrees: the full width of the sector in the node's level plane
    float VerticalAngle = 120;    ///< degrees: the full width of the cone about the node's z axis
    LayerMask TargetMask;
    LayerMask ObstacleMask;
    Ref<Node> EyeTrans;
    Color sectorColor{0, 1, 0, 0.3f};  ///< with `--editor`

    void DeclareFields(Fields& fields) override;
    void OnStart() override { DrawSectorGizmos(); }

    /// Looks at the middle of the character at or above `target`. A range above 0 replaces ViewRadius.
    ViewCheckResult CheckTargetInSectorView(Ref<Node> target, float maxRangeOverride = 0) const;
    /// The node of each visible character, once. The unit's own may be among them.
    std::vector<Ref<Node>> GetTargetsInSectorView() const;

private:
    void DrawSectorGizmos() const;
};

}  // namespace Dunvark
