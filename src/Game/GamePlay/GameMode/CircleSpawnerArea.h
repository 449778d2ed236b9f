#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Game/GamePlay/GameMode/OccupyPointID.h"

namespace Dunvark {

/// A disc where soldiers and the player appear.
class CircleSpawnerArea : public Component {
public:
    float circleRadius = 5;  ///< m
    // The outline that `--editor` draws.
    Color gizmoColor{0, 1, 1, 0.8f};
    int gizmoSegments = 32;
    OccupyPointID PointID = OccupyPointID::None;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    /// Uniform over the area, level with its centre.
    Vec3 GetRandomPointInCircle() const;
};

}  // namespace Dunvark
