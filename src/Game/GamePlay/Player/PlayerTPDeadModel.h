#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class Animator;
class Camera;
struct Material;

/// The player's fall, seen from outside. It removes itself when he may deploy again.
class PlayerTPDeadModel : public Component {
public:
    // The camera's local position before and after it pulls back.
    Vec3 StartPos{0};
    Vec3 FinalPos{0};
    AssetRef<Material> BlueMat;
    AssetRef<Material> RedMat;
    Ref<Node> SkinRenderer;  ///< every model below it takes the team's material, the gear included
    Ref<Node> ExtraItemsBg;
    Ref<Camera> Cam;

    void DeclareFields(Fields& fields) override;
    void OnStart() override;

    void Idle();

private:
    void Dress();

    Ref<Animator> anm;
};

}  // namespace Dunvark
