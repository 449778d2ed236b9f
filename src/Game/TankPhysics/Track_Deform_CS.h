#pragma once

#include <vector>

#include "Engine/Rendering/ModelRenderer.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Bends a track's lower run with the springing of the wheels on it.
class Track_Deform_CS : public TankPart {
public:
    std::vector<Ref<Node>> anchorArray;
    float anchorReach = 0.45f;  ///< m along the track within which a vertex below an axle follows it

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    struct MovableVertex {
        size_t index;
        Ref<Node> anchor;
        float height;  ///< m; the vertex's y less the anchor's x, at rest
    };

    Ref<ModelRenderer> renderer_;
    std::vector<MovableVertex> movableVerticesList;
};

}  // namespace Dunvark::Maruvel::Dravik
