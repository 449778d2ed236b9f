#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Keeps its node on a marker of the gun in hand, so that one clip serves guns of every shape.
class HandGuide : public Component {
public:
    /// Somewhere else that a clip can send the hand.
    struct Reach {
        std::string marker;  ///< a node of the gun, or else one beside the guide; skipped when there is none
        Ref<Node> weight;    ///< clips key its height: 0 leaves the hand alone, 1 puts it on the marker
        Ref<Node> found;

        void DeclareFields(Fields& fields);
    };

    std::string grip;            ///< the gun's node on which the hand rests
    std::vector<Reach> reaches;  ///< later ones win

    void DeclareFields(Fields& fields) override;

    void Follow(Node& gun);

private:
    void FindMarkers(Node& gun);

    Ref<Node> gun_;
    Ref<Node> grip_;
};

}  // namespace Dunvark
