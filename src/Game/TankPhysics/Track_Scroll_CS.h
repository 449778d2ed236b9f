#pragma once

#include "Engine/Rendering/ModelRenderer.h"
#include "Game/TankPhysics/TankPart.h"

namespace Dunvark::Maruvel::Dravik {

/// Slides a track's texture as its reference wheel turns.
class Track_Scroll_CS : public TankPart {
public:
    Ref<Node> referenceWheel;
    // Its path below the track's parent, when it is not set.
    std::string referenceName;
    std::string referenceParentName;
    float scrollRate = 0.0005f;  ///< texture lengths per degree
    bool scrollYAxis = false;
    float deltaAng = 0;  ///< degrees turned in this frame

    void DeclareFields(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<ModelRenderer> trackRenderer;
    float previousAng = 0;
};

}  // namespace Dunvark::Maruvel::Dravik
