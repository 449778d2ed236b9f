/*
 * Bends a track mesh so that the vertices below its anchor wheels rise and fall with them.
 * OnStart() resolves the anchors, copies the rest shape and builds whatever lists the scene did
 * not store in matching number; OnFrame() then works from that rest shape. The anchors, vertex
 * lists and rest heights are parallel, one entry per wheel.
 */
#include "Game/TankPhysics/Track_Deform_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Track_Deform_CS);

void Track_Deform_CS::DeclareFields(Fields& fields) {
    FIELD(anchorArray);
    FIELD(anchorNames);
    FIELD(anchorParentNames);
    FIELD(movableVerticesList);
    FIELD(initialPosArray);
    FIELD(anchorReach);
}

bool Track_Deform_CS::FindAnchors() {
    // The array only grows, so anchors set in the scene stay even without names.
    anchorArray.resize(std::max(anchorArray.size(), anchorNames.size()));
    for (size_t i = 0; i < anchorArray.size(); ++i) {
        if (!anchorArray[i] && i < anchorNames.size() && i < anchorParentNames.size())
            anchorArray[i] = GetNode().Parent()->Find(anchorParentNames[i] + "/" + anchorNames[i]);
        if (!anchorArray[i]) return false;
    }
    return true;
}

IntArray Track_Deform_CS::VerticesBelow(const Node& anchor) const {
    // Mesh vertices are in the track's own space, so the wheel's position is brought there first.
    const Vec3 axle = GetNode().ToLocalPoint(anchor.Position());
    IntArray below;
    for (size_t i = 0; i < initialVertices.size(); ++i) {
        const Vec3 point = initialVertices[i];
        // With an axle at y 0.5, z 2 and a reach of 0.4, a vertex at y 0.1, z 2.3 is taken and one
        // at z 2.5 is not.
        if (point.y < axle.y && std::abs(point.z - axle.z) < anchorReach) below.intArray.push_back(static_cast<int>(i));
    }
    return below;
}

void Track_Deform_CS::OnStart() {
    if (!FindAnchors()) {
        Log::Error("'Anchor wheels' of the Track are not assigned.");
        return Destroy();
    }
    renderer_ = GetNode().Get<ModelRenderer>();
    for (const auto& vertex : renderer_->EditMesh().vertices) initialVertices.push_back(vertex.position);
    if (movableVerticesList.size() != anchorArray.size()) {
        movableVerticesList.clear();
        for (const Ref<Node>& anchor : anchorArray) movableVerticesList.push_back(VerticesBelow(*anchor));
    }
    // This must come before the first frame, since OnFrame() indexes the mesh without a range
    // check.
    DropMissingVertices();
    if (initialPosArray.size() != anchorArray.size()) {
        initialPosArray.clear();
        for (const Ref<Node>& anchor : anchorArray) initialPosArray.push_back(anchor->LocalPosition().x);
    }
}

void Track_Deform_CS::DropMissingVertices() {
    // A stored list may have been made for another mesh.
    size_t dropped = 0;
    for (IntArray& list : movableVerticesList) {
        dropped += std::erase_if(list.intArray, [&](int index) {
            return index < 0 || static_cast<size_t>(index) >= initialVertices.size();
        });
    }
    if (dropped > 0) Log::Error("{} of the Track's movable vertices are not in its mesh.", dropped);
}

// A vertex between two wheels follows both.
void Track_Deform_CS::OnFrame() {
    Mesh& mesh = renderer_->EditMesh();
    // All lists are reset before any lift is added; resetting inside the second loop would wipe
    // the lift a shared vertex got from an earlier wheel.
    for (const IntArray& list : movableVerticesList) {
        for (const int index : list.intArray) mesh.vertices[index].position.y = initialVertices[index].y;
    }
    for (size_t i = 0; i < anchorArray.size(); ++i) {
        // Lifts add up: wheels raised by 0.02 and 0.03 move a shared vertex by 0.05.
        const float lift = anchorArray[i]->LocalPosition().x - initialPosArray[i];
        for (const int index : movableVerticesList[i].intArray) mesh.vertices[index].position.y += lift;
    }
}

}  // namespace Dunvark::Maruvel::Dravik
