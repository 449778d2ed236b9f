#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/ModelRenderer.h"
#include "Game/TankPhysics/IntArray.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Bends a track's lower run with the springing of the wheels on it. The wheels hang under a node whose x is up.
class Track_Deform_CS : public TankPart {
public:
    std::vector<Ref<Node>> anchorArray;
    // An anchor's path below the track's parent, where the list above leaves it empty.
    std::vector<std::string> anchorNames;
    std::vector<std::string> anchorParentNames;
    /// The vertices that follow each anchor. Left empty, each anchor takes those of the lower run within
    /// `anchorReach` of its axle along the track.
    std::vector<IntArray> movableVerticesList;
    std::vector<float> initialPosArray;  ///< each anchor's local x at rest; taken at start when left empty
    float anchorReach = 0.45f;           ///< m

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    bool FindAnchors();
    IntArray VerticesBelow(const Node& anchor) const;
    void DropMissingVertices();

    Ref<ModelRenderer> renderer_;
    std::vector<Vec3> initialVertices;
};

}  // namespace Dunvark::Maruvel::Dravik
