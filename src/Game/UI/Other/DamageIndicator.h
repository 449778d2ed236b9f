#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Camera;
class OpacityGroup;

/// An arrow on a ring round the crosshair that points at an attacker, as seen from above with the view's way up.
class DamageIndicator final : public Component {
public:
    float uiRadius = 215;        ///< canvas units
    bool clampToScreen = false;  ///< draws the ring in where the screen is too small for it
    float edgePadding = 20;      ///< pixels

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnLateFrame() override;

    void SetHitData(Ref<Node> player, Ref<Node> source, Ref<Camera> camera);
    /// Moves the arrow below `parent`, if there is one.
    void ClearData(Ref<Node> parent);

private:
    float RadiusAlong(Vec2 direction) const;

    Ref<Node> playerTrans;
    Ref<Node> damageSourceTrans;
    Ref<Camera> cam;
    Ref<OpacityGroup> cg;
};

}  // namespace Dunvark
